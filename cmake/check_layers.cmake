# Fails when a source file includes a header of a layer that its own may not use.
# Usage: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

set(forbidden_engine "outside|framework|game|app")
set(forbidden_outside "framework|game|app")
set(forbidden_framework "game|app")
set(forbidden_game "app")

foreach(layer engine outside framework game)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^ *# *include *[\"<](\\.\\.|${forbidden_${layer}})/")
        if(includes)
            message(SEND_ERROR "${file}: the ${layer} layer may not have ${includes}")
        endif()
    endforeach()
endforeach()
