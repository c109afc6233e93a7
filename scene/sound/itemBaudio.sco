; A slot tapped: one round wooden note.
; level: soft
i "Marimba" 0 .16 0 79
i "Wood"    0 .04 -12 900 .3
i "Room"    0 .6 -24 .3
