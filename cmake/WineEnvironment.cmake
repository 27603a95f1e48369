# The environment of every Wine process of the Windows build: a private
# 32-bit prefix in the build folder, no debug output, and no offer to
# install Mono or Gecko.
function(orlu_wine_environment prefix out)
  set(${out} WINEPREFIX=${prefix} WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= PARENT_SCOPE)
endfunction()
