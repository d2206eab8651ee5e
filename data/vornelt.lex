/usr/share/hunspell/gl_ES
