# Writes the site's service worker: web/sw.js with the build's version and the list of every
# file of the site in place of its markers. The version is a digest of all the files' contents,
# so any change to the site makes a new worker, and an unchanged site keeps its cache.
#   cmake -DSITE=<site folder> -DTEMPLATE=<web/sw.js> -P sw-stamp.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
list(JOIN quoted ",\n    " SITE_FILES)
set(SITE_FILES "\n    ${SITE_FILES}\n")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
