// How a link names a panel: by the number its heading carries (res=), by the number
// of a heading made with id= (refid=), or as the start page's panel, named doc.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// The largest number a heading's res= may carry; a heading with a larger number is
// named with id= instead, and its links use refid=.
constexpr int kMaxResNumber = 64000;

struct PanelRef {
    enum class Form : std::uint8_t { None, Number, Id, Doc };
    Form form = Form::None;
    int number = 0;

    static PanelRef numbered(int number) { return {Form::Number, number}; }
    static PanelRef withId(int number) { return {Form::Id, number}; }
    static PanelRef doc() { return {Form::Doc, 0}; }
    // The panel of a heading numbered `number`, named by res= while the number allows.
    static PanelRef forHeading(int number) { return number > kMaxResNumber ? withId(number) : numbered(number); }
    bool present() const { return form != Form::None; }

    // The link attribute that names the panel: "res=N", "refid=N" or "refid=doc".
    std::string attribute() const {
        switch (form) {
        case Form::Number:
            return "res=" + std::to_string(number);
        case Form::Id:
            return "refid=" + std::to_string(number);
        case Form::Doc:
            return "refid=doc";
        case Form::None:
            break;
        }
        return {};
    }
    // The heading attribute that gives the panel its number: "res=N" or "id=N".
    std::string headingAttribute() const { return (form == Form::Id ? "id=" : "res=") + std::to_string(number); }
};

} // namespace quillon
