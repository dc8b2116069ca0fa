#pragma once
// The look of a person portrait: the features a face is built from. Shared by the persons'
// descriptions and the portrait drawing of the art library (not part of its public interface).

#include <QColor>
#include <QString>

namespace art::detail {

enum class Head { Oval, Round, Wide, Long, Heart };
enum class Hair { Bald, Short, Spiky, SidePart, Bob, Long, Curly, Afro, Bun, Ponytail, Pigtails, Mohawk, Wavy };
enum class Eyes { Round, Happy, Dot };
enum class Nose { Arc, Button };
enum class Mouth { Smile, Grin, Open, Smirk };
enum class Glasses { None, Round, Square };
enum class Facial { None, Beard, Moustache, Goatee, BeardMoustache };
enum class Hat { None, Beanie, Cap, Brim };
enum class Neck { Round, V, Collar, Turtle };
enum class Pattern { Plain, Stripes, Dots };

struct Look {
    Head head = Head::Oval;
    QColor skin;
    Hair hair = Hair::Short;
    QColor hairColor;
    Eyes eyes = Eyes::Round;
    QColor iris;
    bool lashes = false;
    Nose nose = Nose::Arc;
    Mouth mouth = Mouth::Smile;
    Glasses glasses = Glasses::None;
    QColor frame = QColor(0x2B, 0x21, 0x18);
    Facial facial = Facial::None;
    bool earrings = false;
    bool freckles = false;
    Hat hat = Hat::None;
    QColor hatColor;
    QColor shirt;
    Neck neck = Neck::Round;
    Pattern pattern = Pattern::Plain;
    QColor accent = QColor(0xF4, 0xF1, 0xEA);
    bool bowTie = false;
    bool necklace = false;
};

// The look of a name: the hand-picked look of a person of the data folder, or for any other
// name a look drawn from its letters.
Look LookOf(const QString& name);

} // namespace art::detail
