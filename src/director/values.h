// Names for the values that the director's int fields take. Saved games rely on the numbers.
#pragma once

#include <string_view>

namespace kolvane {

inline constexpr int kSlots = 7;
inline constexpr int kItems = 12;
inline constexpr int kNone = -1;  // no slot, item, page or pose
inline constexpr int kFullRate = 100;
inline constexpr float kBellVolume = 1.2F;
inline constexpr float kWipeVolume = 0.5F;
inline constexpr std::string_view kEmptySlot = "空";
inline constexpr std::string_view kNothingSelected = "なし";

// Indexes of `item`, `item12`, `image_` and `simage_`.
struct Item {
  enum : int {
    kHandkerchief,
    kPlusDriver,
    kMinusDriver,
    kLight,
    kBattery,
    kBattery2,
    kHalfLight,  // one battery in
    kFullLight,  // both batteries in
    kLadder,
    kCardKey,
    kFinalKey,
    kRocketPunch,
  };
};

// `viewIDO`
struct Wall {
  enum : int { kDesk = 1, kChair, kDoor, kDevice };
};

// `boSjo`. A code means something only together with its wall.
struct CloseUp {
  enum : int {
    kFirstLevel = 0,  // also the wall itself
    // wall 1
    kDeskPart = 1,
    kDigitDials = 2,
    // wall 2
    kLetterDials = 2,
    kChairBack = 4,
    // wall 3
    kDoorKnob = 4,
    // wall 4, and the basement below it
    kUnderPiano = 1,
    kCabinetPart = 2,
    kDeviceOrStairs = 3,
    kEntrance = 35,
    kBasement = 4,
    kSafeFront = 5,  // also a statue pair, and the switch
    kSafePart = 6,
    kSafeClock = 7,
  };
};

// `alYOU`
struct Question {
  enum : int {
    kNone,
    kNewGame,
    kResetRecords,
    kReviewAfterEscape,
    kReviewFromTitle,
    kReviewFromMenu,
    kBackToTitle,
    kOtherApps,
  };
};

// `MkaraIKINUKI`
struct EndScreen {
  enum : int { kNone, kGameOver, kClear };
};

// `GnoST`, and the two special values of a talk's page counter.
struct Talk {
  enum : int { kIntroduction = 0, kGameOver = 1, kHint = 10 };
  enum : int { kClosingPage = 100, kOver = 999 };
};

// `mbookNOnani`
struct Asker {
  enum : int { kNone, kAdvice, kRecords };
};

// `mbookNO3xx`
struct OpenEntry {
  enum : int { kAdvice, kRecords, kMood };
};

// `HINT1`: the milestone reached last. The numbers do not rise in the order of play.
struct HintStage {
  enum : int {
    kStart = 1,
    kLightTaken = 2,
    kLightWorks = 4,
    kHandkerchiefTaken = 5,
    kLadderTaken = 8,
    kBasementOpen = 12,
    kSwitchFound = 13,
    kDriverTaken = 16,
    kCardTaken = 17,
    kCardTurned = 18,
    kFinalKeyTaken = 22,
  };
};

// Indexes of `KIROpoiYOU_`. Records 12 to 31 are the twenty hints.
struct Record {
  enum : int {
    kBookOpened = 1,
    kFullLight,
    kHandkerchief,
    kDriver,
    kLadder,
    kCardKey,
    kRocketPunch,
    kFinalKey,
    kFrameDropped,
    kPassword,
    kSafeOpened,
    kFirstHint,
    kLastHint = 31,
    kReview,
    kAfro,
    kFlyingDragon,
    kLeastEquipment,
    kEscape,
  };

  // The weights add up to 100.
  static constexpr int weight(int record) {
    if (record == kEscape) return 12;
    if (record >= kFirstHint && record <= kLastHint) return 2;
    return record >= kFrameDropped && record <= kSafeOpened ? 4 : 3;
  }
};

// `uekitoru`
struct Pot {
  enum : int { kShutFull, kShutEmpty, kOpenFull, kOpenEmpty };
};

// `LRdo`
struct Lamp {
  enum : int { kLeft, kRight };
};

// `sitaRL`
struct Cupboard {
  enum : int { kNone, kRight, kLeft };
};

}  // namespace kolvane
