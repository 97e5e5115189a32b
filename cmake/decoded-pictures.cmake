# The background pictures decoded at build time into uncompressed pixels,
# which a window shows as they are: no imaging codec or plugin is loaded
# when it starts. decode_pictures(VARIABLE FORMAT PICTURE...) adds the steps
# to the calling folder and sets VARIABLE to the decoded pictures' paths, in
# the order given (background, background@2x); FORMAT is bmp or bgra
# (scripts/picture-to-bitmap tells them).
function(decode_pictures variable format)
    set(bitmaps)
    foreach(picture ${ARGN})
        set(bitmap ${CMAKE_CURRENT_BINARY_DIR}/${picture}.${format})
        add_custom_command(OUTPUT ${bitmap}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/picture-to-bitmap ${PROJECT_SOURCE_DIR}/assets/${picture}.jpg ${bitmap}
            DEPENDS ${PROJECT_SOURCE_DIR}/assets/${picture}.jpg ${PROJECT_SOURCE_DIR}/scripts/picture-to-bitmap
            VERBATIM)
        list(APPEND bitmaps ${bitmap})
    endforeach()
    set(${variable} ${bitmaps} PARENT_SCOPE)
endfunction()
