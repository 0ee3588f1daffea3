# The Debian package of both programs, built by `make package`. Its dependencies are what
# dpkg-shlibdeps finds the binaries linked against, and the fonts the windows are drawn in (a CJK
# face for the Chinese catalogue).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME subnet-calculator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Subnet Calculator authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classful IPv4 subnetting calculators for learning")
set(CPACK_PACKAGE_DESCRIPTION "Two small desktop programs for learning and checking classful IPv4 subnetting.
subnet, the tabbed calculator, shows the class, the subnet mask and the counts of subnets
and hosts for a network address and a number of subnet bits, splits a host address into
its network and host portions, and lists the addresses of any one subnet.
subnetslider, the slider calculator, does the same with sliders for the octets and the
borrowed bits, and marks unusable subnets, network and broadcast addresses.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Subnet Calculator authors")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
