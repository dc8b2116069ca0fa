// The persons of the portraits: the names of the data folder's persons, their hand-picked looks
// (chosen so that no two of them are alike) and the look drawn from the letters of any other
// name.

#include "art/art.h"
#include "art/figure.h"
#include "art/look.h"
#include "quiz/standardpersons.h"

#include <array>
#include <map>

namespace art {

namespace detail {

namespace {

// Palettes: every colour is clearly off pure white, so nothing inside a figure turns transparent.
const std::array<QColor, 8> kSkins = {
    QColor(0xFB, 0xE0, 0xCC), QColor(0xF6, 0xD2, 0xB8), QColor(0xF1, 0xC2, 0x7D), QColor(0xE8, 0xB4, 0x8A),
    QColor(0xE0, 0xAC, 0x69), QColor(0xC6, 0x86, 0x42), QColor(0xA8, 0x6B, 0x3C), QColor(0x8D, 0x55, 0x24),
};
// DerivedLook picks from these palettes by remainder of their length. Adding, removing or moving a
// colour therefore changes the portraits of names without a hand-picked look.
const std::array<QColor, 9> kHairs = {
    QColor(0x1F, 0x1A, 0x17), QColor(0x4A, 0x2E, 0x1F), QColor(0x7B, 0x4A, 0x2A), QColor(0xA0, 0x42, 0x1D),
    QColor(0xD9, 0x77, 0x2B), QColor(0xE8, 0xC1, 0x5A), QColor(0xEF, 0xE3, 0xB0), QColor(0x9C, 0x9C, 0xA2),
    QColor(0x2E, 0x1B, 0x12),
};
// Looks() takes these by position as brown, blue, green and dark, so their order must stay as it
// is.
const std::array<QColor, 4> kIrises = {
    QColor(0x6B, 0x3E, 0x1E), QColor(0x2F, 0x7B, 0xC4), QColor(0x3E, 0x8E, 0x4E), QColor(0x3A, 0x2A, 0x22),
};
// Serves both shirts and hats in DerivedLook; the hand-picked looks spell out their own colours.
const std::array<QColor, 12> kShirts = {
    QColor(0x1F, 0x9E, 0x89), QColor(0xF2, 0x8C, 0x28), QColor(0x7B, 0x3F, 0xA0), QColor(0xD7, 0x26, 0x3D),
    QColor(0x2B, 0x4C, 0x8C), QColor(0x2E, 0x8B, 0x57), QColor(0xF2, 0xC1, 0x2E), QColor(0xE8, 0x5D, 0x8F),
    QColor(0x4F, 0xA3, 0xD9), QColor(0x8E, 0x2C, 0x48), QColor(0x5B, 0xAE, 0x4A), QColor(0xF0, 0x7B, 0x5A),
};

// Sets the nine traits every hand-picked look decides on. The rest, such as glasses, hat, pattern
// and nose, keep the defaults of Look until the caller sets them.
Look MakeLook(Head head, QColor skin, Hair hair, QColor hairColor, Eyes eyes, QColor iris, Mouth mouth,
              QColor shirt, Neck neck)
{
    Look l;
    l.head = head;
    l.skin = skin;
    l.hair = hair;
    l.hairColor = hairColor;
    l.eyes = eyes;
    l.iris = iris;
    l.mouth = mouth;
    l.shirt = shirt;
    l.neck = neck;
    return l;
}

// The hand-picked looks of the data folder's persons.
const std::map<QString, Look>& Looks()
{
    // The table is built once, on the first call, and never changed afterwards, so the reference
    // handed out stays valid and can be read from several threads.
    static const std::map<QString, Look> looks = [] {
        std::map<QString, Look> m;
        const QColor black(0x1F, 0x1A, 0x17), darkBrown(0x4A, 0x2E, 0x1F), brown(0x7B, 0x4A, 0x2A),
            auburn(0xA0, 0x42, 0x1D), ginger(0xD9, 0x77, 0x2B), blonde(0xE8, 0xC1, 0x5A),
            platinum(0xEF, 0xE3, 0xB0), grey(0xA7, 0xA7, 0xAD), espresso(0x2E, 0x1B, 0x12);
        const QColor eyeBrown = kIrises[0], eyeBlue = kIrises[1], eyeGreen = kIrises[2], eyeDark = kIrises[3];

        // The same variable is used for every person. Each MakeLook call replaces it whole, so
        // extras like lashes or earrings do not carry over to the next one; a new person must
        // start with such a call too.
        Look l = MakeLook(Head::Oval, kSkins[1], Hair::Long, auburn, Eyes::Round, eyeGreen, Mouth::Smile,
                          QColor(0x1F, 0x9E, 0x89), Neck::V);
        l.lashes = true;
        l.earrings = true;
        m["Orvine"] = l;

        l = MakeLook(Head::Round, kSkins[4], Hair::Short, black, Eyes::Round, eyeBrown, Mouth::Grin,
                     QColor(0xF2, 0x8C, 0x28), Neck::Collar);
        l.glasses = Glasses::Square;
        m["Tybo"] = l;

        l = MakeLook(Head::Heart, kSkins[5], Hair::Afro, espresso, Eyes::Round, eyeDark, Mouth::Smile,
                     QColor(0x7B, 0x3F, 0xA0), Neck::Round);
        l.lashes = true;
        l.earrings = true;
        l.nose = Nose::Button;
        m["Hedra"] = l;

        l = MakeLook(Head::Wide, kSkins[2], Hair::Spiky, blonde, Eyes::Round, eyeBlue, Mouth::Open,
                     QColor(0xD7, 0x26, 0x3D), Neck::Round);
        l.freckles = true;
        l.pattern = Pattern::Stripes;
        m["Kiro"] = l;

        l = MakeLook(Head::Round, kSkins[0], Hair::Bun, grey, Eyes::Happy, eyeBlue, Mouth::Smile,
                     QColor(0x8E, 0x7C, 0xC3), Neck::Collar);
        l.glasses = Glasses::Round;
        // Sets a frame colour of its own; looks with glasses that leave this out get the default
        // frame of Look.
        l.frame = QColor(0x9A, 0x2B, 0x4E);
        l.necklace = true;
        l.nose = Nose::Button;
        m["Melva"] = l;

        l = MakeLook(Head::Long, kSkins[7], Hair::Bald, black, Eyes::Round, eyeDark, Mouth::Grin,
                     QColor(0x2E, 0x8B, 0x57), Neck::Turtle);
        l.facial = Facial::BeardMoustache;
        m["Ruvo"] = l;

        l = MakeLook(Head::Oval, kSkins[0], Hair::Pigtails, ginger, Eyes::Round, eyeGreen, Mouth::Open,
                     QColor(0xF2, 0xC1, 0x2E), Neck::Round);
        l.freckles = true;
        l.lashes = true;
        l.pattern = Pattern::Dots;
        m["Ingla"] = l;

        l = MakeLook(Head::Oval, kSkins[3], Hair::SidePart, brown, Eyes::Dot, eyeBrown, Mouth::Smirk,
                     QColor(0x2B, 0x4C, 0x8C), Neck::Collar);
        l.facial = Facial::Moustache;
        l.hat = Hat::Cap;
        // A hat's colour is separate from the shirt's, so each look with a hat sets both hat and
        // hatColor.
        l.hatColor = QColor(0x2F, 0x7B, 0xC4);
        m["Fonnik"] = l;

        // The hair is a bluish black of its own rather than the shared black above, so changing
        // that constant does not reach this look.
        l = MakeLook(Head::Long, kSkins[5], Hair::Bob, QColor(0x1B, 0x1B, 0x22), Eyes::Round, eyeBrown,
                     Mouth::Smile, QColor(0xE8, 0x5D, 0x8F), Neck::V);
        l.lashes = true;
        l.earrings = true;
        m["Amvera"] = l;

        l = MakeLook(Head::Wide, kSkins[1], Hair::Short, QColor(0xC4, 0x55, 0x2B), Eyes::Dot, eyeBlue, Mouth::Grin,
                     QColor(0x8C, 0x5A, 0x3C), Neck::Round);
        l.facial = Facial::BeardMoustache;
        l.hat = Hat::Beanie;
        l.hatColor = QColor(0x3A, 0x7D, 0x44);
        // The key holds a letter outside ASCII. Qt reads such a literal as UTF-8, so this file
        // must stay saved in that encoding, or the name would not be found and a derived look
        // would take its place.
        m["Asbjørk"] = l;

        l = MakeLook(Head::Oval, kSkins[0], Hair::Long, platinum, Eyes::Round, eyeBlue, Mouth::Smile,
                     QColor(0x4F, 0xA3, 0xD9), Neck::V);
        l.lashes = true;
        l.earrings = true;
        l.nose = Nose::Button;
        m["Sølvea"] = l;

        l = MakeLook(Head::Round, kSkins[3], Hair::Bald, grey, Eyes::Round, eyeBrown, Mouth::Grin,
                     QColor(0x8E, 0x2C, 0x48), Neck::Collar);
        l.glasses = Glasses::Round;
        l.facial = Facial::Moustache;
        l.bowTie = true;
        l.accent = QColor(0xF2, 0xC1, 0x2E);
        l.nose = Nose::Button;
        m["Gundrik"] = l;

        l = MakeLook(Head::Heart, kSkins[7], Hair::Ponytail, black, Eyes::Round, eyeDark, Mouth::Smile,
                     QColor(0xF0, 0x7B, 0x5A), Neck::Round);
        l.lashes = true;
        l.earrings = true;
        m["Esgerd"] = l;

        l = MakeLook(Head::Long, kSkins[2], Hair::Wavy, brown, Eyes::Happy, eyeBrown, Mouth::Smile,
                     QColor(0x4F, 0x7F, 0xD9), Neck::Round);
        l.facial = Facial::Goatee;
        l.hat = Hat::Brim;
        l.hatColor = QColor(0xD9, 0xB2, 0x6F);
        l.pattern = Pattern::Stripes;
        m["Havbo"] = l;

        l = MakeLook(Head::Round, kSkins[1], Hair::Curly, ginger, Eyes::Round, eyeGreen, Mouth::Grin,
                     QColor(0x5B, 0xAE, 0x4A), Neck::Round);
        l.glasses = Glasses::Square;
        l.frame = QColor(0xC0, 0x1F, 0x2F);
        l.freckles = true;
        l.lashes = true;
        m["Rinja"] = l;

        l = MakeLook(Head::Oval, kSkins[4], Hair::Bob, brown, Eyes::Happy, eyeBrown, Mouth::Open,
                     QColor(0xE0, 0xA0, 0x1E), Neck::Collar);
        l.necklace = true;
        l.nose = Nose::Button;
        m["Ylvine"] = l;

        l = MakeLook(Head::Wide, kSkins[5], Hair::Mohawk, black, Eyes::Round, eyeDark, Mouth::Grin,
                     QColor(0x14, 0x9C, 0xA8), Neck::V);
        l.earrings = true;
        m["Bjarko"] = l;

        l = MakeLook(Head::Heart, kSkins[0], Hair::Ponytail, blonde, Eyes::Round, eyeBlue, Mouth::Smile,
                     QColor(0x9B, 0x5D, 0xE5), Neck::Round);
        l.hat = Hat::Cap;
        l.hatColor = QColor(0xD7, 0x26, 0x3D);
        l.lashes = true;
        l.pattern = Pattern::Dots;
        m["Frejlis"] = l;

        l = MakeLook(Head::Oval, kSkins[0], Hair::SidePart, blonde, Eyes::Round, eyeBlue, Mouth::Smile,
                     QColor(0x5E, 0x6E, 0x8C), Neck::Turtle);
        l.glasses = Glasses::Round;
        m["Ulvrik"] = l;

        l = MakeLook(Head::Round, kSkins[6], Hair::Afro, darkBrown, Eyes::Happy, eyeBrown, Mouth::Grin,
                     QColor(0xF2, 0xA0, 0x1E), Neck::V);
        l.earrings = true;
        l.lashes = true;
        m["Vibsa"] = l;

        // This grey is a little darker than the shared grey constant and is written out here.
        l = MakeLook(Head::Long, kSkins[1], Hair::Short, QColor(0x9C, 0x9C, 0xA2), Eyes::Dot, eyeBlue, Mouth::Smile,
                     QColor(0x3E, 0x6E, 0x3A), Neck::Collar);
        l.facial = Facial::Beard;
        l.glasses = Glasses::Square;
        l.nose = Nose::Button;
        m["Jonnar"] = l;
        return m;
    }();
    return looks;
}

// A look drawn from the letters of a name no hand-picked look exists for.
Look DerivedLook(const QString& name)
{
    // The name's hash seeds the numbers, so a name gets the same look each time without anything
    // being stored. Every pick takes the next number in turn, so inserting, removing or moving one
    // changes all the traits after it.
    detail::Noise n(detail::StableHash(name));
    // Gives 0 to count - 1; count must not be 0. A raw number of 20 with count 13 gives 7.
    auto pick = [&n](int count) { return int(n.Next() % std::uint32_t(count)); };
    Look l;
    // The plain counts here and below must match the number of values in each enum. A value added
    // to Head is never picked until 5 is raised, and too high a count would give a value the enum
    // does not have.
    l.head = Head(pick(5));
    // Counts for the palettes come from the arrays themselves, so the index stays in range when a
    // palette changes length.
    l.skin = kSkins[std::size_t(pick(int(kSkins.size())))];
    l.hair = Hair(pick(13));
    l.hairColor = kHairs[std::size_t(pick(int(kHairs.size())))];
    l.eyes = Eyes(pick(3));
    l.iris = kIrises[std::size_t(pick(int(kIrises.size())))];
    l.lashes = pick(2) == 0;
    l.nose = Nose(pick(2));
    l.mouth = Mouth(pick(4));
    // About one name in three gets glasses. 1 + pick(2) is 1 or 2, so the value 0 is left out once
    // glasses are chosen. The second number is drawn only in that case, which shifts the numbers
    // for all later traits.
    l.glasses = pick(3) == 0 ? Glasses(1 + pick(2)) : Glasses::None;
    l.facial = pick(3) == 0 ? Facial(1 + pick(4)) : Facial::None;
    l.earrings = pick(3) == 0;
    l.freckles = pick(4) == 0;
    l.hat = pick(4) == 0 ? Hat(1 + pick(3)) : Hat::None;
    // Picked even when there is no hat, so that the field always holds a palette colour.
    l.hatColor = kShirts[std::size_t(pick(int(kShirts.size())))];
    l.shirt = kShirts[std::size_t(pick(int(kShirts.size())))];
    l.neck = Neck(pick(4));
    l.pattern = Pattern(pick(3));
    l.bowTie = pick(8) == 0;
    // A bow tie rules out a necklace. With a bow tie the last number is not drawn at all, which
    // disturbs nothing because no trait follows.
    l.necklace = !l.bowTie && pick(6) == 0;
    return l;
}

} // namespace

// The match is exact, capitals included, so a hand-picked name in other spelling gets a derived
// look instead. There is no failure: every name gives a look, returned as a copy the caller may
// change.
Look LookOf(const QString& name)
{
    const auto& looks = Looks();
    const auto it = looks.find(name);
    return it != looks.end() ? it->second : DerivedLook(name);
}

} // namespace detail

QStringList StandardPersons()
{
    return QStringList(quiz::kStandardPersons.begin(), quiz::kStandardPersons.end());
}

// Each of these names has an entry in Looks() and must be spelled the same there. One without an
// entry would still get a portrait, but a derived one that might resemble another person's.
QStringList ExtraPersons()
{
    return {"Asbjørk", "Sølvea", "Gundrik", "Esgerd", "Havbo", "Rinja",
            "Ylvine", "Bjarko", "Frejlis", "Ulvrik", "Vibsa", "Jonnar"};
}

// The standard persons come first and the extra ones after, each list in its own order. Duplicates
// are not removed, so a name belongs in just one of the two lists.
QStringList AllPersons()
{
    return StandardPersons() + ExtraPersons();
}

} // namespace art
