; A small brass hand bell, as a panel opens. Played a little above full volume.
; level: soft
i "Bell"    0 1.3 0 89
i "Bell"    .1 1.2 -7 89.04
i "Metal"   0 .03 -16 2800 .5
i "Room"    0 2 -14 .6
