include("${CMAKE_CURRENT_LIST_DIR}/GelmoraTargets.cmake")
