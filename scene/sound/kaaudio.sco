; The drawer's right knob is pressed: the higher of two sprung clicks.
; level: soft
i "Wood"    0 .09 0 640 .5
i "Metal"   .045 .06 -10 1900 .4
i "Room"    0 .5 -22 .3
