# What makes the site installable and usable offline: each program's manifest and icons, the
# script the pages include to register the service worker, and the worker itself, stamped with
# the site's version once every other file of the site is in place.
file(GLOB icons RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/*)
set(offline_outputs)
foreach(file manifest-subnet.webmanifest manifest-slider.webmanifest sw-register.js ${icons})
  add_custom_command(
    OUTPUT ${WEB_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${WEB_SITE_DIR}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    VERBATIM)
  list(APPEND offline_outputs ${WEB_SITE_DIR}/${file})
endforeach()
add_custom_target(web_offline_files DEPENDS ${offline_outputs})
add_dependencies(site web_offline_files)

# Runs on every build, after the whole site; the worker changes only when a file of the site did.
add_custom_target(web_service_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${WEB_SITE_DIR} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/sw.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/sw-stamp.cmake
  COMMENT "Stamping the service worker with the site's version"
  VERBATIM)
add_dependencies(web_service_worker site)
