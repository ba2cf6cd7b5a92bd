# Built-in values of the application, kept as settings of the build so that each can be changed
# without touching code: cmake -DQUORVANE_SUPPORT_ADDRESS=... and so on. README lists them.

# The product's names.
set(QUORVANE_PRODUCT_NAME "Quorvane convert" CACHE STRING "The product's name, Info.plist's CFBundleName: the window's title")
set(QUORVANE_BUNDLE_NAME "Quorvane" CACHE STRING "The bundle beside the executables is <name>.bundle")
set(QUORVANE_PROGRAM_NAME "quorvane" CACHE STRING "The word that begins each line the program writes on standard error")
set(QUORVANE_BUNDLE_IDENTIFIER "com.tovrika.quorvane" CACHE STRING "Bundle identifier; names the defaults file")

# Reference pages (host names only; the paths are fixed in code).
set(QUORVANE_HOST_JA_DICTIONARY "www.weblio.jp" CACHE STRING "Japanese online dictionary")
set(QUORVANE_HOST_EN_ENCYCLOPEDIA_MOBILE "en.m.wikipedia.org" CACHE STRING "English encyclopedia, mobile pages")
set(QUORVANE_HOST_JA_ENCYCLOPEDIA_MOBILE "ja.m.wikipedia.org" CACHE STRING "Japanese encyclopedia, mobile pages")
set(QUORVANE_HOST_EN_ENCYCLOPEDIA "en.wikipedia.org" CACHE STRING "English encyclopedia, desktop pages")
set(QUORVANE_HOST_JA_ENCYCLOPEDIA "ja.wikipedia.org" CACHE STRING "Japanese encyclopedia, desktop pages")
set(QUORVANE_HOST_MONITORING_MIRROR "ftp.jaist.ac.jp" CACHE STRING "Public mirror of the Tokyo monitoring site")
set(QUORVANE_HOST_MONITORING "monitoring.tokyo-eiken.go.jp" CACHE STRING "Tokyo radiation-monitoring site, inside the mirror's path")

# The maker's links (written without a scheme).
set(QUORVANE_SUPPORT_SITE_EN "www.tovrika.example/" CACHE STRING "English support site")
set(QUORVANE_SUPPORT_SITE_JA "ja.tovrika.example/" CACHE STRING "Japanese support site")
set(QUORVANE_SUPPORT_ADDRESS "support@tovrika.example" CACHE STRING "Support e-mail address")
set(QUORVANE_STORE_PAGE "itunes.apple.com/app/id449123456?mt=8" CACHE STRING "The product's store page")
set(QUORVANE_APPS_SEARCH "ax.search.itunes.apple.com/WebObjects/MZSearch.woa/wa/search?media=software&term=Tovrika" CACHE STRING "Store search for the maker's applications")

# Advertising identifiers.
set(QUORVANE_AD_UNIT_PHONE "a14e5f0c2b7d913" CACHE STRING "Second ad network: phone screens")
set(QUORVANE_AD_UNIT_PHONE_INFO "a14e5f0c2b7d914" CACHE STRING "Second ad network: phone information screen")
set(QUORVANE_AD_UNIT_PAD "a14e5f0c2b7d915" CACHE STRING "Second ad network: tablet screens")
set(QUORVANE_AD_UNIT_PAD_INFO "a14e5f0c2b7d916" CACHE STRING "Second ad network: tablet information screen")
set(QUORVANE_AD_PUBLISHER "Qv3kT9%2BnR7xZa" CACHE STRING "Third ad network: publisher identifier")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
