; The frame's first corner is tapped. Each corner has a pitch of its own.
; level: soft
i "Wood"    0 .14 0 392 .35
i "Glass"   .004 .09 -21 1900 .3
i "Room"    0 .6 -20 .35
