# The plug-in's embedded resources: the 50 PNG images and the two IBM Plex Mono
# fonts under resources/, compiled into the BinaryData namespace by JUCE.
#
# include(cmake/Resources.cmake) defines the static library DorvalinBinaryData;
# link it into the plug-in's shared code. The files are listed explicitly: their
# order is the order of the generated tables (namedResourceList,
# originalFilenames), which a glob would sort differently.

set(DORVALIN_RESOURCE_FILES
    bg-advanced-710x351.png               #  0
    bg-simple-710x351.png                 #  1
    bg-instant-710x351.png                #  2
    bg-advanced-solo-710x351.png          #  3
    dyn-bg-1448x1086.png                  #  4
    dyn-knob-gain-256.png                 #  5
    dyn-knob-opto-128.png                 #  6
    dyn-preset-up-128x68.png              #  7
    dyn-preset-down-128x68.png            #  8
    dyn-rocker-off-256x120.png            #  9
    dyn-rocker-on-256x120.png             # 10
    dyn-fader-exp-96x104.png              # 11
    dyn-fader-agc-upper-96x56.png         # 12
    dyn-fader-agc-lower-96x56.png         # 13
    dyn-seg-level-on-128x40.png           # 14
    dyn-seg-level-off-128x40.png          # 15
    dyn-seg-exp-on-128x40.png             # 16
    dyn-seg-exp-off-128x40.png            # 17
    dyn-seg-agc-on-128x40.png             # 18
    dyn-seg-agc-off-128x40.png            # 19
    dyn-seg-gr-on-128x40.png              # 20
    dyn-seg-gr-off-128x40.png             # 21
    dyn-led-ovr-on-96.png                 # 22
    dyn-led-ovr-off-96.png                # 23
    dyn-led-lim-on-96.png                 # 24
    dyn-led-lim-off-96.png                # 25
    knob36-filmstrip-41.png               # 26
    amount142-filmstrip-42.png            # 27
    amount-extreme-glow-262.png           # 28
    paddle-tone-114x28.png                # 29
    paddle-nr-47x27.png                   # 30
    paddle-nrmode-aggressive-62x27.png    # 31
    paddle-nrmode-smart-62x27.png         # 32
    paddle-prox-54x28.png                 # 33
    paddle-opto-54x27.png                 # 34
    paddle-mode-simple-84x24.png          # 35
    paddle-mode-advanced-84x24.png        # 36
    paddle-simplenr-on-49x23.png          # 37
    paddle-simplenr-off-49x23.png         # 38
    meter-fill-in-12x78.png               # 39
    meter-fill-out-11x78.png              # 40
    meter-peak-12x2.png                   # 41
    indicator-track-3x78.png              # 42
    indicator-red-3x78.png                # 43
    exp-line-on-24x2.png                  # 44
    exp-line-off-24x2.png                 # 45
    meter-glass-22x80.png                 # 46
    lamp-off-11.png                       # 47
    lamp-on-11.png                        # 48
    lamp-glow-31.png                      # 49
    IBMPlexMono-Regular.ttf               # 50
    IBMPlexMono-SemiBold.ttf)             # 51

list(TRANSFORM DORVALIN_RESOURCE_FILES PREPEND "${CMAKE_CURRENT_LIST_DIR}/../resources/")
list(LENGTH DORVALIN_RESOURCE_FILES _dorvalin_resource_count)
if(NOT _dorvalin_resource_count EQUAL 52)
    message(FATAL_ERROR "the resource table must list 52 files, not ${_dorvalin_resource_count}")
endif()

juce_add_binary_data(DorvalinBinaryData
    NAMESPACE BinaryData
    HEADER_NAME BinaryData.h
    SOURCES ${DORVALIN_RESOURCE_FILES})

# The archive ends up inside the plug-in's shared object.
set_target_properties(DorvalinBinaryData PROPERTIES POSITION_INDEPENDENT_CODE ON)

# JUCE 7's generator step depends only on the list of names, so an edited image
# would not be re-embedded; make the generated sources depend on the files too.
get_target_property(_dorvalin_binarydata_sources DorvalinBinaryData SOURCES)
list(GET _dorvalin_binarydata_sources 0 _dorvalin_binarydata_first)
add_custom_command(OUTPUT "${_dorvalin_binarydata_first}" APPEND DEPENDS ${DORVALIN_RESOURCE_FILES})

# The bundle exports the whole namespace even where the editor references only
# some of it: pull the object that defines the tables and lookup functions into
# every link that uses the library. Its symbols keep default visibility.
if(APPLE)
    target_link_options(DorvalinBinaryData INTERFACE "LINKER:-u,__ZN10BinaryData16getNamedResourceEPKcRi")
else()
    target_link_options(DorvalinBinaryData INTERFACE "LINKER:--undefined=_ZN10BinaryData16getNamedResourceEPKcRi")
endif()
