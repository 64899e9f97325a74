# One of the page's modules as Qt's lupdate reads JavaScript: a classic
# script. Its reader knows no import and export and would skip the whole file,
# and the texts in it, so each import statement goes and so does "export"
# before a declaration; the rest, and every text marked with qsTranslate,
# stays as it is.
#   cmake -DIN=module.js -DOUT=view.js -P lupdateview.cmake
file(READ "${IN}" text)
set(text "\n${text}")
string(REGEX REPLACE "\nimport [^;]*;" "\n" text "${text}")
string(REGEX REPLACE "\nexport " "\n" text "${text}")
string(SUBSTRING "${text}" 1 -1 text)
file(WRITE "${OUT}" "${text}")
