; A letter wheel steps: one short pip.
; level: soft
i "Beep"    0 .055 0 91 91 .12
i "Glass"   0 .03 -14 2400 .3
i "Room"    0 .5 -26 .3
