// The scene's pictures. Each is drawn in scene/art/ under its field's name.
#pragma once

#include "platform/script.h"

namespace kolvane {

struct Pictures : virtual Script {
  // Screens
  FIELDS(Picture, F01, Tpsen01, Tpsen02);           // title; its logo at a full rate, and below
  FIELDS(Picture, CLga, GOga);                      // clear; game over
  FAMILY(Picture, TBKg_, 1, 3);                     // how-to-play pages
  FIELDS(Picture, TBKor, TBKo);                     // the right arrow: onward, close
  FIELDS(Picture, KIROris, KIROcheNO, KIROcheYES);  // record page and ticks

  // Items
  FAMILY(Picture, image_, 0, 11);                  // in the detail view
  FAMILY(Picture, simage_, 0, 11);                 // in a slot
  FIELDS(Picture, kara, image9ura);                // an empty slot; the card key's back
  FIELDS(Picture, dorapula1, doramai1, doradore);  // the screwdriver: either head off, both on offer

  // Guide
  FIELDS(Picture, bookON1, bookON2, bookON3);   // the book opens
  FAMILY(Picture, mbookm_, 1, 3);               // headings of the entries
  FIELDS(Picture, MG01A, MG01B, MG02A, MG02B);  // the goddess: two mouth pairs,
  FIELDS(Picture, MG1B1, MG1B2, MG1B3);         // a bow, and her poses
  FIELDS(Picture, MG03, MG04, MG05, MG06, MG07, MG08, MG09, MG10, MG11, MG12);
  FIELDS(Picture, TN01, TN02, TN03, TN04, TN05, TN06, TN07);  // her companion's faces
  FIELDS(Picture, WingU, WingS, TNhaneU, TNhaneS);            // wings up and down
  FIELDS(Picture, hintoG01, hintoG02, hintoG03, hintoG04, hintoG05, hintoG07, hintoG08, hintoG09, hintoG10);
  FIELDS(Picture, hintoG11, hintoG12, hintoG14, hintoG15, hintoG16, hintoG17, hintoG18, hintoG19, hintoG20);
  FIELDS(Picture, hintoG21, hintoG22);

  // Wall 1
  FIELDS(Picture, ga1, ga1L, ga1R, ga1LR);            // by the lamps wiped
  FIELDS(Picture, Lraito, Rraito, xLraito, xRraito);  // lamps: grimy, wiped
  FIELDS(Picture, tukue, obuze);                      // desk, ornament
  FIELDS(Picture, hikidasi, hikiboL, hikiboR);        // drawer: locked, a knob pressed,
  FIELDS(Picture, hikikai2, hikikai);                 // unlocking, unlocked,
  FIELDS(Picture, hikiakeA, hikiakeB);                // open, emptied
  FIELDS(Picture, hako1, hako2, hako3, hako4);        // dial box: shut, open, emptied, its leaflet
  FIELDS(Picture, passga, passga2);                   // its dials; solved

  // Wall 2
  FIELDS(Picture, ga2, ga2huki, ga2x, ga2y);        // plain, lamp wiped, frame fallen, both
  FIELDS(Picture, xkabee, kabe);                    // frame: hanging, fallen,
  FIELDS(Picture, kadoLU, kadoRU, kadoRS, kadoLS);  // a corner pressed
  FIELDS(Picture, ueki, uekiC, uekiB);              // pot: shut, open, emptied
  FIELDS(Picture, eotiA, eotiB, eotiC);             // after the fall: as it lies, plant lifted, frame lifted
  FIELDS(Picture, isu, isuURA, isu2);               // chair, its back, the book in hand
  FIELDS(Picture, hakoga, kai00, kai01, kai02);     // letter box: whole, dials, open, emptied
  FAMILY(Picture, X0_, 1, 4);                       // each dial blank, and at each letter
  FAMILY(Picture, A0_, 1, 4);
  FAMILY(Picture, B0_, 1, 4);
  FAMILY(Picture, C0_, 1, 4);
  FAMILY(Picture, D0_, 1, 4);

  // Wall 3
  FIELDS(Picture, ga3, ga3x);                            // screw in, out
  FIELDS(Picture, tokei, tokei2);                        // clock: from the floor, from the stepladder
  FIELDS(Picture, tanaLsita, tanaL, tanaLopen);          // left cupboard: from below, level, open
  FIELDS(Picture, tanaRsitax, tanaRsita);                // right cupboard from below: screw in, out
  FIELDS(Picture, tanaR1, tanaR2, tanaR3, tanaR4);       // level, its screw, just out, level again
  FIELDS(Picture, tanaRopen, tanaRball);                 // open, ball aside
  FIELDS(Picture, doa, nobuG1, nobuG2, nobuG3, nobuG4);  // door; knob: at rest, rattled, key in, turned
  FIELDS(Picture, OP25, OP1, OP2, OP3, OP4);             // the door opens

  // Wall 4
  FIELDS(Picture, ga4, ga4huki, ga4x, ga4ex);        // plain, lamp wiped, power on, black wall risen
  FIELDS(Picture, tana, tanaB);                      // cabinet: shut, open
  FIELDS(Picture, tanaS, tanaaki, tanaOP, tanaOPy);  // its cover: screwed, loose, open, emptied
  FIELDS(Picture, tanasitaA, tanasitaB, tanasitaC);  // the gap: dark, lit, emptied
  FIELDS(Picture, piano, pianosita1, pianosita2);    // piano; under it; emptied
  FIELDS(Picture, aka, GakaS, greenbox);             // banner, plaque, green box
  FIELDS(Picture, tobiramae, tobiramae2, tika1);     // black wall: power off, on, risen
  FIELDS(Picture, ga004, ga004on, ga004x);           // device: off, idle, wheels
  FIELDS(Picture, nezi1y, nezi2y, nezi3y);           // its cover comes off
  FIELDS(Picture, monita000, monita0005, monita001, monita002, monita003);  // it boots
  FIELDS(Picture, monita004, monita0045, monita005, monita006, monita007);
  FIELDS(Picture, ake0, ake1, ake2, ake3, ake4, ga4exy);  // the black wall rises
  FIELDS(Picture, tika2, tika3);                          // stairs: dark, lit

  // Basement
  FIELDS(Picture, hazime1, hazime2, hazime2B, hazime3);  // entrance: dark, lit, card read, dragon beaten
  FIELDS(Picture, ga5, Grai, GraitoON);                  // dark; the light finds the switch
  FIELDS(Picture, GbotanOFF, GbotanON);                  // switch
  FIELDS(Picture, ZEN1, ZEN2, ZEN3, ZEN4, ZEN5);         // lit: plain, clock, statues, both, card read
  FAMILY(Picture, SEKI_a, 1, 4);                         // each statue in the room, by facing,
  FAMILY(Picture, SEKI_b, 1, 4);
  FAMILY(Picture, SEKI_c, 1, 4);
  FAMILY(Picture, SEKI_d, 1, 4);
  FAMILY(Picture, LW_, 1, 4);  // and from close by
  FAMILY(Picture, LB_, 1, 4);
  FAMILY(Picture, RB_, 1, 4);
  FAMILY(Picture, RW_, 1, 4);
  // The safe: plain, statues, clock, both, card read
  FIELDS(Picture, kinkoZEN1, kinkoZEN2, kinkoZEN3, kinkoZEN4, kinkoZEN5);
  FIELDS(Picture, kinkoKO1, kinkoKO2);                           // open with the final key, emptied
  FIELDS(Picture, kinkoL1, kinkoL2, kinkoL3);                    // left compartment: shut, open, emptied
  FIELDS(Picture, kinkoR1, kinkoR2, tokei1, tokei25, tokei3);    // right compartment; its clock turns
  FIELDS(Picture, kinkoUEL, kinkoUER1, kinkoUER2);               // upper left; upper right: grimy, wiped
  FIELDS(Picture, kinkoPASS, kinkoPASS2, kinkoKAI1, kinkoKAI2);  // reader: before, after; bolts draw back
  FIELDS(Picture, kinkoTOTE1, kinkoTOTE2);                       // handle: before and after the statues

  // The safe opens; darkness and four glimpses; the dragon enters
  FIELDS(Picture, kinOP1, kinOP2, kinOP3, kinOP4, kinOP5, kinOP6, kinOP7, kinOP8a, kinOP8b, kinOP8c);
  FIELDS(Picture, kuro, DROP1b, DROP2b, DROP3b, DROP4b);
  FIELDS(Picture, DRBAX1H, DRBAX2H, DRBAX3H, DRBAX4H, DRBAX45H, DRBAX5H, DRBAX6H, DRBAX7H, DRBAX7CH);
  FIELDS(Picture, DRBAX8H, DRBAX85H, DRBAX8CH);
  // It waits, and winds up
  FIELDS(Picture, DRBA1, DRBA2, DRBA3, DRHB1, DRHB2, DRHB4, DRHB45, DRHB46, DRHB5, DRHB6, DRHB7, DRHB8);
  // Its fire: from the air, after the light, from the floor; the player is hit
  FIELDS(Picture, DRxA01a, DRxA01b, DRxA01c, DRxA02, DRxA03, DRxA04, DRxA05, DRxA06);
  FIELDS(Picture, DRxB01a, DRxB01b, DRxB01c, DRxB02, DRxB03, DRxB04, DRxB05);
  FIELDS(Picture, DRxC01a, DRxC01b, DRxC01c, DRxC02, DRxC03, DRxC04, DRxC05);
  FIELDS(Picture, DRxZ01, DRxZ02, R1, R1a);
  // It is dazzled, and recovers
  FIELDS(Picture, DRBAl1, DRBAl2, DRBAl25, DRBAl3, DRBAl4, DRBAl5, DRBAl5b);
  FIELDS(Picture, DRBAl6, DRBAl7, DRBAl8, DRBAl9, DRBAl10, DRBAl10b, DRBAl11, DRBAl12);
  // The punch flies, and it leaps clear
  FIELDS(Picture, DRxzp1, DRxzp2, DRxzp3, DRxzp4, DRxzp5, DRxzp6, DRxzp7, DRxzp8, DRxzp9);
  FIELDS(Picture, DRBAp1, DRBAp2, DRBAp3, DRBAp4, DRBAp5, DRBAp6, DRBAp7, DRBAp71, DRBAp72, DRBAp8, DRBAp9);
  // The punch flies and strikes, and it falls
  FIELDS(Picture, DRxzx1, DRxzx2, DRxzx3, DRxzx4, DRxzx5, DRxzx6, DRxzx7);
  FIELDS(Picture, DRBAX1, DRBAX2, DRBAX3, DRBAX4, DRBAX5, DRBAX55, DRBAX5A, DRBAX6, DRBAX7, DRBAX8, DRBAX9);
  FIELDS(Picture, DRBAX10, DRBAX11, DRBAXu10U, DRBAXu10S, DRBAXu11, DRBAXu11U, DRBAXu11S);
  FIELDS(Picture, DRBAXu12, DRBAXu12U, DRBAXu12S);

  UNUSED_FIELDS(Picture, MG00, ga4y, ga4z, OPw20, OPw40, OPw60, OPw80, OPw100, akaaa);
};

}  // namespace kolvane
