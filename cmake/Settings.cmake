# Settings of the build, turned into one generated header (BuildSettings.h).
set(ConfigurationServerHost "config.quorvane.test" CACHE STRING "Host of the promotion configuration server")
set(BannerAdUnitIdentifier "ca-app-pub-0000000000000000/0000000000" CACHE STRING "Banner ad unit identifier")
set(PaidEditionPackageIdentifier "com.quorvane.pro" CACHE STRING "Package identifier of the paid edition")
set(PaidEditionBundleIdentifier "com.quorvane.QuorvanePro" CACHE STRING "Bundle identifier of the paid edition")
set(FreeEditionBundleIdentifier "com.quorvane.QuorvaneFree" CACHE STRING "Bundle identifier of the free edition; must equal the app's own")
set(RepositoryHost "repo.quorvane.test" CACHE STRING "Host of the package repository")
set(RepositoryPackageName "Quorvane" CACHE STRING "Maker name on the repository's package page")
set(AppStoreHost "itunes.quorvane.test" CACHE STRING "Host of the App Store review page")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(quorvane_settings INTERFACE)
add_library(quorvane::settings ALIAS quorvane_settings)
target_include_directories(quorvane_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
