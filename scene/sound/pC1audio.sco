; The dragon cries out, and its voice sinks.
; level: loud
i "Dragon"  0 1.25 0 300 370 85 1.5 .28
i "Dragon"  .02 1.2 -8 135 160 48 1 .75
i "Room"    0 2.7 -10 .72
