; Something small is put back: it touches, and settles lower.
; level: soft
i "Wood"    0 .06 -7 610 .4
i "Wood"    .05 .13 0 350 .45
i "Wood"    .105 .05 -16 370 .3
i "Room"    0 .6 -20 .35
