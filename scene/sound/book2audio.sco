; A heavy book slides on the chair, and its pages shift.
; level: soft
i "Wood"    0 .09 -4 160 .2
i "Air"     0 .24 -2 550 1200 1.3 .3 .6
i "Crackle" .08 .2 -11 2300 260 80
i "Wood"    .22 .1 -5 205 .15
i "Room"    0 .8 -20 .35
