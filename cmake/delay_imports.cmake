# Delay-load import libraries: a DLL imported through one is loaded when one of
# its functions is first called, not when the program starts. The panel's stub
# needs only kernel32, user32, gdi32 and advapi32 to paint; the shell, COM,
# common controls, dialogs and picture decoder wait until they are used.
#
# Each library is made once at configure time from the toolchain's ordinary
# import library: its imported names become a module definition, which the
# toolchain's dlltool turns into a delay-import library.

string(REGEX REPLACE "nm$" "dlltool" TESSARO_DLLTOOL "${CMAKE_NM}")
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(TESSARO_IMPORT_PREFIX "__imp__")  # stdcall names carry @bytes; -k imports them without it
else()
  set(TESSARO_IMPORT_PREFIX "__imp_")
endif()

# Sets out to the delay-import library for DLL name (e.g. shell32).
function(tessaro_delay_import_library name out)
  set(library ${CMAKE_BINARY_DIR}/delay/lib${name}_delay.a)
  if(NOT EXISTS ${library})
    find_file(import_library lib${name}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH NO_CACHE REQUIRED)
    execute_process(COMMAND ${CMAKE_NM} ${import_library} OUTPUT_VARIABLE symbols ERROR_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL " I ${TESSARO_IMPORT_PREFIX}[^\n]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE " I ${TESSARO_IMPORT_PREFIX}" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(WRITE ${CMAKE_BINARY_DIR}/delay/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${TESSARO_DLLTOOL} -k -d ${CMAKE_BINARY_DIR}/delay/${name}.def -y ${library}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out} ${library} PARENT_SCOPE)
endfunction()
