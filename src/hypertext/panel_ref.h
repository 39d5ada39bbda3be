// How a link names a panel: by the number its heading carries (res=), by the number
// of a heading made with id= (refid=), or as the start page's panel, named doc.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

struct PanelRef {
    enum class Form : std::uint8_t { None, Number, Id, Doc };
    Form form = Form::None;
    int number = 0;

    static PanelRef numbered(int number) { return {Form::Number, number}; }
    static PanelRef withId(int number) { return {Form::Id, number}; }
    static PanelRef doc() { return {Form::Doc, 0}; }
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
};

} // namespace quillon
