; A line of talk begins: a tiny, round chirp.
; level: soft
i "Beep"    0 .04 -3 79 84 0
i "Celesta" .03 .13 -2 84
i "Room"    0 .6 -24 .3
