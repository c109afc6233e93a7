; The instruments that every recipe in this folder plays on.
;
; A note is   i "Instrument" start length level ...   with the level in dB. Levels only balance the notes of
; one recipe: tools/bake_sound.sh measures the whole and sets its loudness. Things are tuned in Hz, and
; music in MIDI keys (60 is middle C). Every recipe plays one "Room", which is what reaches the output.

sr = 32000
ksmps = 16
nchnls = 1
0dbfs = 1
seed 1979  ; the same noise on every bake

gaBus init 0

; The modes of each material, as multiples of its lowest
giWood  ftgen 0, 0, -12, -2, 1, 1.47, 2.09, 2.56, 3.31, 4.12, 5.23, 6.41, 7.9, 9.7, 12.2, 15.1
giMetal ftgen 0, 0, -12, -2, 1, 1.34, 1.72, 2.31, 2.34, 2.94, 3.63, 4.41, 4.46, 5.57, 6.83, 8.6
giStone ftgen 0, 0, -10, -2, 1, 1.29, 1.83, 2.21, 2.87, 3.58, 4.7, 5.9, 7.7, 10.3
giGlass ftgen 0, 0, -5, -2, 1, 1.003, 2.32, 4.25, 6.63
giBar   ftgen 0, 0, -4, -2, 1, 2, 4.01, 6.27
giBell  ftgen 0, 0, -8, -2, 1, 1.002, 2, 2.41, 3.01, 4.17, 4.19, 5.43
giSkin  ftgen 0, 0, -7, -2, 1, 1.5, 1.98, 2.44, 2.9, 3.36, 4.1
giWire  ftgen 0, 0, -10, -2, 1, 2, 3.001, 4.003, 5.006, 6.01, 7.02, 8.03, 9.04, 10.06

giFlute ftgen 0, 0, 4096, 10, 1, .32, .14, .04, .02

; ---- Shared parts

; Sends a note to the room at its level, closing it smoothly.
opcode Send, 0, ia
  iLevel, aSignal xin
  gaBus += aSignal * ampdb(iLevel) * linseg:a(1, p3 * .9, 1, p3 * .1, 0)
endop

; Noise around a frequency, equally loud whatever its width (a fraction of that frequency).
opcode Band, a, ki
  kHz, iWidth xin
  aBand = butterbp(random:a(-1, 1), kHz, kHz * iWidth) * sqrt(5000 / (kHz * iWidth))
  xout butterlp(aBand, min(kHz * (2 + iWidth), 12000))
endop

; Rises to 1 at iPeak (a fraction of the note), then dies away.
opcode Swell, a, i
  iPeak xin
  xout transeg:a(0, p3 * iPeak, -1, 1, p3 * (1 - iPeak), -2.5, 0)
endop

; A ringing body. Higher modes are weaker by iTilt and die sooner by iDamp; iRing is the lowest's time.
; Some modes swing the other way, or they would all add up to a spike at the blow.
opcode Body, a, aiiiiio
  aForce, iModes, iHz, iRing, iTilt, iDamp, iMode xin
  iRatio = table(iMode, iModes)
  aOut = 0
  if iHz * iRatio < 13000 then
    iGain = sin(2 * $M_PI * iHz * iRatio / sr) / iRatio ^ iTilt * (iMode > 1 && iMode % 2 == 0 ? -1 : 1)
    aOut = reson(aForce, iHz * iRatio, 2.2 * iRatio ^ iDamp / iRing) * iGain
  endif
  if iMode + 1 < ftlen(iModes) then
    aOut += Body(aForce, iModes, iHz, iRing, iTilt, iDamp, iMode + 1)
  endif
  xout aOut
endop

; One blow, with nothing much above iHz: low for felt, high for steel.
opcode Blow, a, i
  iHz xin
  xout butterlp(mpulse(1, 0), limit:i(iHz, 0, 12000))
endop

; A body struck once, with the scuff of the contact.
opcode Strike, a, iiiiii
  iModes, iHz, iHard, iTilt, iDamp, iScuff xin
  iTop = limit:i(iHz * (1.5 + 12 * iHard), 0, 11000)
  aScuff = Band(iTop * .5, 1.2) * expon:a(1, .012, .1) * linseg:a(0, .0007, 1)
  xout Body(Blow(iTop), iModes, iHz, p3, iTilt, iDamp) * .4 + aScuff * iScuff
endop

; Uneven pulses whose rate glides: a surface that sticks and slips, or the teeth of a wheel.
opcode Slips, a, iii
  iFrom, iTo, iUneven xin
  kRate = expon(iFrom, p3, iTo) * (1 + randomi:k(-iUneven, iUneven, 17, 3))
  aPhase, aPulse syncphasor kRate, a(0), .999
  xout aPulse * randomi:k(.55, 1, 40, 3)
endop

; Three saws a little out of tune, as a section of players.
opcode Section, a, ki
  kHz, iSpread xin
  aLow = vco2(.33, kHz * (1 - iSpread), 0, .5, random:i(0, 1))
  aHigh = vco2(.2, kHz * (1 + iSpread * 1.3), 0, .5, random:i(0, 1))
  xout aLow * .6 + vco2(.5, kHz) + aHigh
endop

; ---- Struck things: Hz, hardness (0 to 1). The note's length is how long it rings.

instr Wood
  Send p4, Strike(giWood, p5, p6, .45, .6, .45)
endin

instr Metal
  Send p4, Strike(giMetal, p5, p6, .35, .45, .4)
endin

instr Stone
  Send p4, Strike(giStone, p5, p6, .2, .3, 1)
endin

instr Glass
  Send p4, Strike(giGlass, p5, p6, .9, .8, .1)
endin

; A weight landing, or a bass drum: Hz from, Hz to. Overdriven, so that small speakers carry it.
instr Thump
  aFall = expon:a(1, p3, .004) * linseg:a(0, .002, 1)
  aTone = poscil(1, expseg:a(p5, p3 * .3, p6, p3, p6))
  Send p4, tanh((aTone * 1.8 + Band(p5 * 2, 1.5) * aFall * 2) * aFall) * .7
endin

; ---- Rubbed and rolled things

; A hinge or a joint: Hz of the wood, slips a second from, to.
instr Creak
  Send p4, Body(butterlp(Slips(p6, p7, .16), 4000), giWood, p5, .045, .3, .3) * Swell(.45) * .5
endin

; Small metal teeth: Hz of the metal, teeth a second from, to.
instr Ratchet
  Send p4, Body(butterlp(Slips(p6, p7, .08), 7000), giMetal, p5, .035, .5, .3) * .4
endin

; Something heavy dragged: Hz of its body, Hz of its grit, bumps a second.
instr Drag
  kBumps = randomi:k(.25, 1, p7, 3)
  aRub = Body(butterlp(random:a(-1, 1), p5 * 7), giStone, p5, .05, .5, .3) * .06
  aGrit = Band(p6, 1.2) * randomi:k(0, 1, p7 * 5, 3) ^ 2 * .55
  Send p4, (aRub + aGrit) * a(kBumps) * linseg:a(0, .025, 1, p3 * .7 - .025, .9, p3 * .3, 0) * 1.5
endin

; Air and cloth: Hz from, Hz to, width, where it peaks (0 to 1), flutter (0 to 1).
instr Air
  kFlutter = 1 - p9 * randomi:k(0, 1, 32, 3)
  Send p4, Band(expon:k(p5, p3, p6), p7) * Swell(p8) * a(kFlutter)
endin

; Paper, sparks and falling grit: Hz, grains a second from, to.
instr Crackle
  aGrains = tone(dust:a(1, expon:k(p6, p3, p7)), 130) * 30
  Send p4, Band(p5 * randomi:k(.7, 1.4, 90, 3), 1) * tanh(aGrains) * Swell(.08) * 2
endin

; Flame and blast: Hz of its brightness from, to, where it peaks (0 to 1).
instr Fire
  kTop = expon(p5, p3, p6) * randomi:k(.65, 1.35, 19, 3)
  aRoar = Band(170, 1.6) * randomi:a(.4, 1.4, 27, 3) + Band(kTop * .4, 2) * randomi:a(.4, 1.2, 43, 3)
  Send p4, butterlp(tanh(aRoar * 1.8), min(kTop * 2, 10000)) * Swell(p7) * .75
endin

; ---- Electronics

; A beeper: key from, key to, edge (0 is pure, 1 a buzzer).
instr Beep
  kHz = cpsmidinn(line:k(p5, p3, p6))
  aTone = poscil:a(1 - p7, kHz) + butterlp(vco2(p7, kHz, 2, .35), 3800)
  Send p4, aTone * linseg:a(0, .003, 1, p3 * .6, .7, p3 * .4 - .003, 0) * .5
endin

; A motor, or the hum of a live wire: Hz from, Hz to, Hz of its housing.
instr Motor
  aSaw = vco2(1, expon(p5, p3, p6) * randomi:k(.99, 1.01, 30, 3), 2, .2)
  aCase = butterbp(aSaw, p7, p7 * .6) * 1.5 + butterlp(aSaw, 300) * .3
  Send p4, butterlp(aCase, 4000) * linseg:a(0, .015, 1, p3 * .7 - .015, 1, p3 * .3, 0)
endin

; ---- The dragon: Hz at the start, at the height, at the end; size of the throat (1 is huge, 2 a shriek);
; rasp (0 to 1). The jaw opens and closes once, and the folds also beat at half their pitch.
instr Dragon
  kHz = expseg(p5, p3 * .25, p6, p3 * .35, p6 * .92, p3 * .4, p7)
  kHz *= 1 + randomi:k(-.04, .04, 11, 3) + randomi:k(-.09, .09, 130, 3) * p9
  kJaw = linseg(.65, p3 * .2, 1.1, p3 * .4, 1, p3 * .4, .6) * p8
  aFolds = vco2(1, kHz) * (1 + poscil:a(.6 * p9, kHz * .5)) + vco2(.5, kHz * 1.41) * p9
  aBreath = (aFolds + random:a(-2.2, 2.2) * p9) * (1 + poscil:a(.55, randomi:k(19, 33, 5, 3)) * p9)
  aThroat = butterbp(aBreath, 520 * kJaw, 170) + butterbp(aBreath, 980 * kJaw, 220) * .9
  aThroat += butterbp(aBreath, 1750 * sqrt(kJaw), 300) * .7 + butterbp(aBreath, 2700 * sqrt(kJaw), 400) * .4
  aLoud = linseg:a(0, .03, .7, p3 * .2, 1, p3 * .4, .85, p3 * .4 - .03, 0)
  Send p4, butterlp(tanh((aThroat * 3 + butterlp(aFolds, 220) * .6) * aLoud), 4500) * aLoud * .7
endin

; ---- Music: key

instr Celesta
  Send p4, Body(Blow(6000), giBar, cpsmidinn(p5), p3, 1.4, .9) * .6
endin

instr Marimba
  iHz = cpsmidinn(p5)
  Send p4, Body(Blow(iHz * 3), giBar, iHz, p3, .9, 1.3) * .6 + Band(iHz * 2, 1) * expon:a(.15, .01, .01)
endin

instr Bell
  Send p4, Body(Blow(8000), giBell, cpsmidinn(p5), p3, .9, .8) * .35
endin

instr Harp
  iHz = cpsmidinn(p5)
  Send p4, Body(Blow(iHz * 2 + 900), giWire, iHz, p3, 1.3, .8) * .5
endin

instr Flute
  kHz = cpsmidinn(p5) * (1 + poscil:k(linseg:k(0, .2, 0, .4, .005), 5))
  aTone = poscil:a(.45, kHz, giFlute) + Band(kHz * 2, .4) * expseg:a(.09, .12, .02, p3, .015)
  Send p4, aTone * linseg:a(0, .05, .85, p3 * .4, 1, p3 * .6 - .05, .55)
endin

; Key, seconds of attack, Hz of brightness.
instr Strings
  kHz = cpsmidinn(p5) * (1 + poscil:k(.002, random:i(4.5, 5.8)))
  Send p4, butterlp(Section(kHz, .004), p7) * linseg:a(0, p6, 1, (p3 - p6) * .6, .85, (p3 - p6) * .4, 0)
endin

; Key, and how much of the octave below plays along (0 to 1).
instr Brass
  kHz = cpsmidinn(p5) * expseg:k(.975, .04, 1, 1, 1) * (1 + poscil:k(linseg:k(0, .2, 0, .3, .006), 5.5))
  kOpen = expseg(600, .045, 3600, .2, 2300, p3, 1900)
  aTone = butterlp(Section(kHz, .003) + Section(kHz * .5, .002) * p6, kOpen)
  Send p4, aTone * linseg:a(0, .015, 1, .15, .8)
endin

instr Bass
  iHz = cpsmidinn(p5)
  aTone = butterlp(vco2(.8, iHz), expon:k(1900, .2, 500) + 200) - poscil:a(.15, iHz)
  Send p4, tanh(aTone * 1.4) * linseg:a(0, .004, .7, p3, .45)
endin

; Strings that climb and grow louder all the way: key from, key to.
instr Rise
  aTone = butterlp(Section(cpsmidinn(transeg:k(p5, p3, 1.5, p6)), .008), expon:k(420, p3, 2800))
  Send p4, aTone * (1 + poscil:a(.25, expon:k(3, p3, 13))) * linseg:a(0, .03, .35, p3, 1)
endin

instr Timpani
  Send p4, Body(Blow(700), giSkin, cpsmidinn(p5), p3, .6, .6) * .4 + Band(500, 1.5) * expon:a(.4, .03, .04)
endin

; These two have no key. A short cymbal is a hi-hat.
instr Snare
  aSkin = Body(Blow(1500), giSkin, 190, p3 * .7, .8, .5) * .35
  Send p4, tanh(aSkin + Band(2600, 1.5) * expon:a(1.6, p3, .01)) * .8
endin

instr Cymbal
  aPlate = Body(random:a(-1, 1), giMetal, 1370, .15, -.4, 0) * .007
  Send p4, (butterhp(aPlate, 2500) + Band(6500, .7) * .7) * expon:a(1, p3, .01) * linseg:a(0, .001, 1)
endin

; ---- The room: level of its echo, size (.4 a study, .7 the basement, .85 a hall). It must outlast the echo.
instr Room
  aLeft, aRight reverbsc gaBus, gaBus, p5, 5500, sr, .3
  aMix = gaBus + butterhp(aLeft + aRight, 160) * ampdb(p4)
  out butterlp(butterlp(butterhp(aMix, 45), 10000), 10000) * .1
  clear gaBus
endin
