#include "texts/edi_finding_text.hpp"

#include "texts/language.hpp"

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex {

namespace {

// The operator's reasons, in the codes' order (kEdiFindingKinds).
constexpr std::array<std::string_view, kEdiFindingKinds.size()> kTexts{
    QT_TRANSLATE_NOOP("EdiFinding", "az első sor nem [REG1TEST;1]"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem KULCS=érték sor"),
    QT_TRANSLATE_NOOP("EdiFinding", "a formátumnak nincs ilyen kulcsa"),
    QT_TRANSLATE_NOOP("EdiFinding", "a kulcs többször szerepel"),
    QT_TRANSLATE_NOOP("EdiFinding", "hiányzó kulcs"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem két yyyymmdd;yyyymmdd dátum, az első nem a második utáni"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem hívójel"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem 6 karakteres lokátor"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem a formátum egyik sávneve"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem egész számok a kulcs ;-vel tagolt alakjában"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem hívójel;lokátor;távolság"),
    QT_TRANSLATE_NOOP("EdiFinding", "nincs [Remarks] sor a QSO rekordok előtt"),
    QT_TRANSLATE_NOOP("EdiFinding", "nincs [QSORecords;N] sor"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem az utána következő QSO rekordok száma"),
    QT_TRANSLATE_NOOP("EdiFinding", "egy QSO rekord pontosan 15 mezőből áll"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem TDate-en belüli yymmdd dátum"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem hhmm idő"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem 0-9 közötti módkód"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem egész szám"),
    QT_TRANSLATE_NOOP("EdiFinding", "se nem N, se nem üres"),
    QT_TRANSLATE_NOOP("EdiFinding", "se nem D, se nem üres"),
    QT_TRANSLATE_NOOP("EdiFinding", "nincs [END;...] sor a végén"),
    QT_TRANSLATE_NOOP("EdiFinding", "szöveg az [END;...] sor után"),
    QT_TRANSLATE_NOOP("EdiFinding", "a sor nem CR LF-fel végződik"),
    QT_TRANSLATE_NOOP("EdiFinding", "7 bites ASCII-n kívüli karakter"),
    QT_TRANSLATE_NOOP("EdiFinding", "nem RS(T) riport, mint 59, 599 vagy 59s"),
    QT_TRANSLATE_NOOP("EdiFinding", "eltér a QSO rekordoktól"),
};

} // namespace

std::string_view finding_reason(EdiFindingCode code) {
    return kEdiFindingKinds[static_cast<std::size_t>(code)].reason;
}

std::string_view finding_source_text(EdiFindingCode code) {
    return kTexts[static_cast<std::size_t>(code)];
}

std::string_view finding_text(EdiFindingCode code) {
    return translated(message_language(), "EdiFinding", finding_source_text(code));
}

std::string describe_finding(const EdiFinding& finding) {
    std::string text = "line " + std::to_string(finding.line) + ": ";
    if (!finding.field.empty()) {
        text += finding.field;
        text += ": ";
    }
    text += finding_reason(finding.code);
    const bool names_the_key =
        finding.code == EdiFindingCode::unknown_key || finding.code == EdiFindingCode::repeated_key;
    if (!finding.value.empty() && !names_the_key) {
        text += ": ";
        text += finding.value;
    }
    return text;
}

} // namespace vardex
