# The libraries' headers all lie in the system's include folder, so link dependencies alone cannot keep them in their
# places. This does: a library is included only by the source files of the folder that wraps it.
set(rules
    "yaml-cpp/=engine/content"
    "box2d/=engine/physics"
    "GLES2/|SDL_image|SDL_ttf|fontconfig/=engine/render"
    "AL/=engine/audio"
    "SDL\\.h|SDL2/|sqlite3|curl/|nlohmann/|unicode/=engine/platform"
    "CLI/=app")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file ${files})
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include")
    foreach(rule ${rules})
        string(REGEX MATCH "^(.*)=(.*)$" matched "${rule}")
        set(headers "${CMAKE_MATCH_1}")
        set(folder "${CMAKE_MATCH_2}")
        if(includes MATCHES "<(${headers})" AND NOT file MATCHES "^${folder}/")
            message(SEND_ERROR "src/${file} includes a library that belongs to src/${folder}")
        endif()
    endforeach()
    if(file MATCHES "^engine/" AND includes MATCHES "\"(app|core|race|home|localization)/")
        message(SEND_ERROR "src/${file}: the engine must know nothing of the game")
    endif()
endforeach()
