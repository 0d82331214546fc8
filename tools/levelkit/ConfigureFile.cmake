# Writes OUT from the template IN, with @VORLEN_GAME_DIR@ filled in.
configure_file(${IN} ${OUT} @ONLY NEWLINE_STYLE CRLF)
