; The device switches off: its tone sinks to nothing.
; level: soft
i "Beep"    0 .05 -3 88 88 .3
i "Beep"    .05 .27 0 83 45 .25
i "Crackle" 0 .1 -18 4200 400 100
i "Room"    0 .9 -19 .45
