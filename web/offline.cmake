# What makes the site installable and usable offline: each program's manifest and icons. The
# script that registers the service worker is in every page (CMakeLists.txt); the worker itself
# is written by publish.mjs, with the list of the served site's files, once every other file is
# in place.
file(GLOB icons RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/*)
set(offline_outputs)
foreach(file manifest-subnet.webmanifest manifest-slider.webmanifest ${icons})
  add_custom_command(
    OUTPUT ${WEB_STAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${WEB_STAGE_DIR}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    VERBATIM)
  list(APPEND offline_outputs ${WEB_STAGE_DIR}/${file})
  web_stage_files(${file})
endforeach()
add_custom_target(web_offline_files DEPENDS ${offline_outputs})
add_dependencies(site web_offline_files)
