# The Debian package (cpack -G DEB, scripts/package): the installed files of the build,
# its dependencies worked out from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME megainit)
set(CPACK_PACKAGE_VENDOR "megainit developers")
set(CPACK_PACKAGE_CONTACT "${MEGAINIT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "initialisation C code for the AVR ATmega8, ATmega16 and ATmega32")
set(CPACK_PACKAGE_DESCRIPTION
    "megainit writes the C source that initialises the peripherals of an ATmega8,\n"
    "ATmega16 or ATmega32 as the engineer configured them on its pages (ports,\n"
    "external interrupts, timers, ADC, SPI, TWI, analogue comparator, USART,\n"
    "watchdog and EEPROM), for avr-gcc or ImageCraft ICC, with every figure that\n"
    "follows from the crystal.\n"
    "\n"
    "The package holds the window (megainit, Qt 6) and the command line\n"
    "(megainit-cli), which also checks a configuration against the pins and\n"
    "prints what the pages show, as text or JSON.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MEGAINIT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not seen in the binaries: the interface font and Qt's Chinese dialogs, and the tools
# that build the generated source.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gcc-avr, avr-libc, simavr")
include(CPack)
