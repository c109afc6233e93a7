; A move: a soft step on a rug, and a brush of clothes.
; level: soft
i "Wood"    0 .11 -3 190 .15
i "Air"     0 .16 -11 700 1500 1.1 .25 .3
i "Wood"    .05 .08 -13 260 .2
i "Room"    0 .6 -20 .35
