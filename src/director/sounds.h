// The scene's sounds. Each effect has a recipe in scene/sound/ under its field's name.
#pragma once

#include "platform/script.h"

namespace kolvane {

struct Sounds : virtual Script {
  // Sources, in the scene's order
  FIELD_AS(kPrivate, Source, audioSource);  // every effect
  FIELD_AS(kPrivate, Source, TAIm01audio);  // the wipe, two sounds together
  FIELD_AS(kPrivate, Source, TAIm02audio);
  FIELD_AS(kPrivate, Source, lightBELLaudio);  // the bell
  FIELD_AS(kPrivate, Source, SA1audio);        // the guide's music
  FIELD_AS(kPrivate, Source, G2audio);         // the battle's music
  FIELD_AS(kPrivate, Source, HHaudio);         // the drone as the safe opens

  // Everywhere
  FIELD(Sound, idoaudio);                             // a move
  FIELDS(Sound, itemAaudio, itemBaudio, itemCaudio);  // item gained; slot tapped; detail view closed
  FIELDS(Sound, ka1audio, ka2audio, caudio);          // something small opens, shuts, clicks
  FIELDS(Sound, lightByesaudio, Tpiaudio, Tnoaudio);  // a question; page turned; panel closed
  FIELDS(Sound, hukiaudio, neziaudio, tanaOPaudio);   // a wipe; a screw; a cupboard opens
  FIELDS(Sound, NOaudio, NGaudio, OKaudio);           // stuck; refused; accepted
  FIELDS(Sound, lasaudio, last01audio, CLsaudio);     // game over; daylight; clear

  // Guide
  FIELDS(Sound, book2audio, one09audio, S2audio);    // book lifted; its flash; a line begins
  FIELDS(Sound, mm01audio, mm01Yaudio, mm01Naudio);  // entry chosen; yes; no

  // Walls 1 to 3
  FIELDS(Sound, kaaudio, kaaudio1);                      // drawer: right knob, left knob,
  FIELDS(Sound, LC1audio, akeaudio, hikiaudio);          // locked, unlocks, slides
  FIELD(Sound, hako01OPaudio);                           // the dial box's lid
  FIELDS(Sound, e1audio, e11audio, e12audio, e13audio);  // the frame's corners,
  FIELD(Sound, e2audio);                                 // and its fall
  FIELDS(Sound, boaudio, hako02NGaudio);                 // letter box: dial, refusal,
  FIELDS(Sound, hakoOPaudio, hakoCLaudio);               // opens, shuts
  FIELDS(Sound, nobuaudio, key02audio);                  // the door's knob and key

  // Device
  FIELDS(Sound, kati1audio, kati2audio, denON2audio);  // the screw turns, comes out; power
  FIELDS(Sound, denONaudio, denOFFaudio, piaudio);     // boot; switch-off; wheel
  FIELD(Sound, GATE01audio);                           // the black wall rises

  // Basement
  FIELDS(Sound, lightaudio, tikaboaudio);                  // the light; the switch
  FIELDS(Sound, sekiMaudio, sekikaiaudio, cardOPOPaudio);  // a statue turns; solved; the compartment opens
  FIELDS(Sound, tokei1audio, tokei2audio);                 // the clock turns, and rests
  FIELDS(Sound, Csaudio, caraudio, kinkoAKEaudio);         // card read; bolts; the safe's door

  // Battle
  FIELDS(Sound, DR0audio, DRv1audio, DRl1audio, wing1audio);  // growl; roar; dazzled; wings
  FIELDS(Sound, f01audio, f02audio, f03audio, f04audio);      // breath in; fire; two hits
  FIELDS(Sound, DRkouaudio, pGO3audio);                       // a futile attack; the punch is launched,
  FIELDS(Sound, P1audio, pC1audio, P2audio, P3audio);         // and strikes; a cry; the fall; the last thud

  UNUSED_FIELDS(Sound, hako01OKaudio, key01audio, S1audio, tanaCLaudio, sekiaudio, w1audio, itemDaudio);
};

}  // namespace kolvane
