# Draws the pictures afresh and compares them byte for byte with those kept in
# resources/: the committed pictures are what the drawing code makes.
#   cmake -DPROGRAM=graphpictures -DRESOURCES=<source>/resources -DOUTPUT=<dir> -P check.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${PROGRAM}" "${OUTPUT}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "graphpictures failed: ${status}")
endif()
foreach(file Graph.bmp Graph2.bmp Graph3.bmp en/Graph.bmp en/Graph2.bmp en/Graph3.bmp)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${file}" "${RESOURCES}/${file}"
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "resources/${file} is not what tools/graphpictures draws: "
                            "cmake --build <build-dir> --target graphpictures-resources")
    endif()
endforeach()
