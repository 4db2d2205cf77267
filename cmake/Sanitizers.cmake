# Sanitizer builds for the test command. Every target defined after this file is
# included, the JUCE modules compiled into them too, is built with the checks;
# a report aborts the program, so any finding fails the run.
#
#   -DDORVALIN_SANITIZERS=address,undefined   or   -DDORVALIN_SANITIZERS=thread
set(DORVALIN_SANITIZERS "" CACHE STRING "Build with these -fsanitize= checks; any report aborts")

if(DORVALIN_SANITIZERS)
    add_compile_options(-fsanitize=${DORVALIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DORVALIN_SANITIZERS})
endif()
