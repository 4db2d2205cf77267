# Runs the artwork generator into a scratch folder and fails unless every PNG
# it writes is byte for byte the committed file in resources/.
#   cmake -DARTGEN=<generator> -DRESOURCES=<resources dir> -DWORKDIR=<scratch dir> -P CheckReproducible.cmake
foreach(var ARTGEN RESOURCES WORKDIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckReproducible.cmake needs -D${var}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${ARTGEN}" --out "${WORKDIR}" --fonts "${RESOURCES}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "artwork generator failed (${result})")
endif()

file(GLOB generated RELATIVE "${WORKDIR}" "${WORKDIR}/*.png")
list(LENGTH generated count)
if(NOT count EQUAL 50)
    message(FATAL_ERROR "expected 50 PNGs from the generator, got ${count}")
endif()

set(differing)
foreach(name IN LISTS generated)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORKDIR}/${name}" "${RESOURCES}/${name}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing "${name}")
    endif()
endforeach()

if(differing)
    message(FATAL_ERROR "generated PNGs differ from resources/: ${differing}")
endif()
message(STATUS "all ${count} generated PNGs match resources/")
