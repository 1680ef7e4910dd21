# Runs PROGRAM on FILE, and fails unless it ends with STATUS and its output matches PATTERN.
execute_process(COMMAND ${PROGRAM} ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL STATUS OR NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "status ${status}, output:\n${output}")
endif()
