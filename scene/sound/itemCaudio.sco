; The detail view closed: two wooden notes, stepping down.
; level: soft
i "Marimba" 0 .12 -2 76
i "Marimba" .06 .17 0 69
i "Air"     0 .12 -20 1800 800 1 .2 0
i "Room"    0 .6 -24 .3
