; The drawer's left knob is pressed: the lower of two sprung clicks.
; level: soft
i "Wood"    0 .1 0 470 .5
i "Metal"   .055 .06 -10 1450 .4
i "Room"    0 .5 -22 .3
