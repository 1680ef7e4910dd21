# Settings that all our targets share. None of them reaches a project that adds this one.

if(PROJECT_IS_TOP_LEVEL)
  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
  endif()
  set(CMAKE_CXX_STANDARD 17)
  set(CMAKE_CXX_EXTENSIONS OFF)
  # Windows looks for a program's DLLs beside it.
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endif()

function(gelmora_warnings target)
  if(PROJECT_IS_TOP_LEVEL AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast)
  endif()
endfunction()

# gelmora_library(<name> <folder of its public headers> <source>...)
function(gelmora_library name headers)
  add_library(${name} SHARED ${ARGN})
  add_library(Gelmora::${name} ALIAS ${name})
  target_compile_features(${name} PUBLIC cxx_std_17)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${headers}>)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  gelmora_warnings(${name})

  if(NOT WIN32 AND NOT APPLE)
    # The three libraries find each other wherever they are installed.
    set_property(TARGET ${name} APPEND PROPERTY INSTALL_RPATH $ORIGIN)
    # A GNU-unique symbol would keep dlclose from unloading the library.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    # Nobody replaces our functions at load time, so calls need no detour that would allow it.
    target_compile_options(${name} PRIVATE
      "$<$<CXX_COMPILER_ID:GNU,Clang>:-fno-semantic-interposition;-fno-plt>")
  endif()

  install(TARGETS ${name} EXPORT GelmoraTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY ${headers}/ TYPE INCLUDE)
endfunction()
