# Delay-loaded DLLs: a DLL imported this way is loaded when one of its
# functions is first called, not when the program starts. The panel's stub
# needs only kernel32, user32, gdi32 and advapi32 to paint; the shell, COM,
# common controls, dialogs and picture decoder wait until they are used.
#
# The functions a DLL offers are read once at configure time from the
# toolchain's ordinary import library.
#
# x86_64: the toolchain's dlltool turns them into a delay-import library.
# i686: dlltool's delay-import libraries are unusable there: the linker treats
# their members as ordinary imports and drops the load stubs, so every slot
# would stay zero. Instead each function gets a slot and a load stub of our
# own in generated assembly; the stub calls tessaro_delay_resolve
# (common/base/win32/delay_load.cpp), which fills the slot on the first call.

string(REGEX REPLACE "nm$" "dlltool" TESSARO_DLLTOOL "${CMAKE_NM}")
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(TESSARO_IMPORT_PREFIX "__imp__")  # stdcall names carry @bytes, which the DLL's export does not
  enable_language(ASM)
  add_library(tessaro_delay_load STATIC ${CMAKE_SOURCE_DIR}/common/base/win32/delay_load.cpp)
else()
  set(TESSARO_IMPORT_PREFIX "__imp_")
endif()

# The assembly of one i686 function's slot and stubs. symbol is the C name
# without its leading underscore (ShellExecuteW@24), export the DLL's name for
# it (ShellExecuteW). Each piece has a section of its own, so that the linker
# keeps only what the program calls.
function(tessaro_delay_stub_asm symbol export out)
  set(s "\"${symbol}\"")
  string(CONCAT asm
    "\t.section \".text$tsdl_call_${symbol}\",\"xr\"\n"
    "\t.globl \"_${symbol}\"\n"
    "\"_${symbol}\":\n\tjmp *\"__imp__${symbol}\"\n"
    "\t.section \".text$tsdl_load_${symbol}\",\"xr\"\n"
    "\"load_${symbol}\":\n"
    "\tpushl $\"__imp__${symbol}\"\n"
    "\tpushl $\"name_${symbol}\"\n"
    "\tpushl $dll\n"
    "\tcall _tessaro_delay_resolve\n"
    "\taddl $12, %esp\n"
    "\tjmp *%eax\n"
    "\t.section \".data$tsdl_${symbol}\",\"w\"\n"
    "\t.balign 4\n"
    "\t.globl \"__imp__${symbol}\"\n"
    "\"__imp__${symbol}\":\n\t.long \"load_${symbol}\"\n"
    "\t.section \".rdata$tsdl_${symbol}\",\"dr\"\n"
    "\"name_${symbol}\":\n\t.asciz \"${export}\"\n")
  set(${out} "${asm}" PARENT_SCOPE)
endfunction()

# Sets out to the delay-import library for DLL name (e.g. shell32).
function(tessaro_delay_import_library name out)
  find_file(import_library lib${name}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH NO_CACHE REQUIRED)
  execute_process(COMMAND ${CMAKE_NM} ${import_library} OUTPUT_VARIABLE symbols ERROR_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL " I ${TESSARO_IMPORT_PREFIX}[^\n]+" imports "${symbols}")
  list(TRANSFORM imports REPLACE " I ${TESSARO_IMPORT_PREFIX}" "")
  list(REMOVE_DUPLICATES imports)

  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    # A function that an earlier DLL of the list offers too (shell32 and shlwapi
    # share some) is taken from the earlier one, as the ordinary link would.
    get_property(taken GLOBAL PROPERTY TESSARO_DELAY_SYMBOLS)
    list(REMOVE_ITEM imports ${taken})
    set_property(GLOBAL APPEND PROPERTY TESSARO_DELAY_SYMBOLS ${imports})
    set(asm "\t.section .data$tsdl_dll,\"w\"\n\t.balign 4\ndll:\n\t.long dll_name, 0\n")
    string(APPEND asm "\t.section .rdata$tsdl_dll,\"dr\"\ndll_name:\n\t.asciz \"${name}.dll\"\n")
    foreach(symbol IN LISTS imports)
      string(REGEX REPLACE "@[0-9]+$" "" export "${symbol}")
      tessaro_delay_stub_asm("${symbol}" "${export}" stub)
      string(APPEND asm "${stub}")
    endforeach()
    set(source ${CMAKE_BINARY_DIR}/delay/${name}_delay.s)
    set(written "")
    if(EXISTS ${source})
      file(READ ${source} written)
    endif()
    if(NOT written STREQUAL asm)  # unchanged stubs are not built again
      file(WRITE ${source} "${asm}")
    endif()
    add_library(${name}_delay STATIC ${source})
    target_link_libraries(${name}_delay PUBLIC tessaro_delay_load)
    set(${out} ${name}_delay PARENT_SCOPE)
    return()
  endif()

  set(library ${CMAKE_BINARY_DIR}/delay/lib${name}_delay.a)
  if(NOT EXISTS ${library})
    list(JOIN imports "\n" exports)
    file(WRITE ${CMAKE_BINARY_DIR}/delay/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${TESSARO_DLLTOOL} -k -d ${CMAKE_BINARY_DIR}/delay/${name}.def -y ${library}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out} ${library} PARENT_SCOPE)
endfunction()
