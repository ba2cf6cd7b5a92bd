# Which folder's sources may include which: one row a folder, listing the folders it may include
# besides its own (the generated BuildSettings.h goes everywhere). A row names only folders of the
# rows above it, so no two folders ever include each other, even by way of others. The test
# Layers.Includes (cmake/CheckLayers.cmake) fails on every include the table does not allow,
# naming the file, the line and the edge. A new folder of sources needs a row.

set(quorvane_layers "")
function(quorvane_layer folder)
  cmake_parse_arguments(L "" "" "USES" ${ARGN})
  foreach(used ${L_USES})
    if(NOT used IN_LIST quorvane_layers)
      message(FATAL_ERROR "cmake/Layers.cmake: ${folder} uses ${used}, which has no row above it")
    endif()
  endforeach()
  set(quorvane_layers ${quorvane_layers} ${folder} PARENT_SCOPE)
  set(quorvane_layer_uses_${folder} ${L_USES} PARENT_SCOPE)
endfunction()

# The toolkit, and the application's own helpers for links and banners, beside it.
set(toolkit platform/foundation platform/uikit)
quorvane_layer(platform/foundation)
quorvane_layer(platform/uikit USES platform/foundation)
quorvane_layer(platform/links USES ${toolkit})
quorvane_layer(platform/ads USES ${toolkit})
quorvane_layer(platform/banners USES ${toolkit} platform/ads)
# The toolkit's drawing with Qt; nothing but the tests includes it.
quorvane_layer(platform/qt USES ${toolkit})

# The application: records and their rules, then the delegates and the screens. The main screens
# (converter) and the favorites and information screens (saved) share app, not each other.
quorvane_layer(model USES platform/foundation)
set(application_base ${toolkit} platform/links platform/ads platform/banners model)
quorvane_layer(app USES ${application_base})
quorvane_layer(converter USES ${application_base} app)
quorvane_layer(saved USES ${application_base} app)
# The build's tool that writes the bundle's resources from the time-unit table.
quorvane_layer(resources USES model)

# Tests reach the whole program, and the shared support; no test folder includes another's.
# The benchmarks reach the whole program.
set(program ${quorvane_layers})
quorvane_layer(tests/support USES ${program})
foreach(tests app banners converter foundation fuzz links model qt saved uikit)
  quorvane_layer(tests/${tests} USES ${program} tests/support)
endforeach()
quorvane_layer(bench USES ${program})
