// Saves the whole screen of the X display into the PNG file named on the command line. With keys
// such as ctrl+n alt+x after the file, it first gives the focus to the window titled "Quillpad"
// and types them into it, as a user would, so that the picture shows what they open.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The top-level window whose title is the given one; none when there is no such window.
std::optional<xcb_window_t> windowTitled(xcb_connection_t* x, xcb_window_t root,
                                         const char* title) {
    const auto tree = own(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int n = 0; n < xcb_query_tree_children_length(tree.get()); ++n) {
        const auto name = own(xcb_get_property_reply(
            x,
            xcb_get_property(x, 0, children[n], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr));
        if (name && size_t(xcb_get_property_value_length(name.get())) == std::strlen(title) &&
            std::memcmp(xcb_get_property_value(name.get()), title, std::strlen(title)) == 0)
            return children[n];
    }
    return std::nullopt;
}

// The key code that gives the key symbol without a shift; 0 when none does.
xcb_keycode_t keycodeOf(xcb_connection_t* x, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto map = own(xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr));
    if (!map) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int n = 0; n < count; ++n)
        if (symbols[n * map->keysyms_per_keycode] == symbol)
            return xcb_keycode_t(setup->min_keycode + n);
    return 0;
}

// Types the keys, each given as "alt+x", "ctrl+x" or "x" (a small letter), into the window titled
// "Quillpad", one after the other.
bool typeKeys(const QStringList& keys) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const auto disconnect =
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(x, &xcb_disconnect);
    if (xcb_connection_has_error(x)) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::optional<xcb_window_t> window = windowTitled(x, root, "Quillpad");
    if (!window) return false;
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, *window, XCB_CURRENT_TIME);
    xcb_flush(x);
    QThread::msleep(500); // the window takes the focus before the first key comes
    for (const QString& key : keys) {
        const QStringList parts = key.split(u'+');
        const QString& letter = parts.last();
        uint16_t modifiers = 0;
        for (const QString& modifier : parts.first(parts.size() - 1)) {
            if (modifier == QLatin1String("alt"))
                modifiers |= XCB_MOD_MASK_1;
            else if (modifier == QLatin1String("ctrl"))
                modifiers |= XCB_MOD_MASK_CONTROL;
            else
                return false;
        }
        if (letter.size() != 1 || letter[0] < u'a' || letter[0] > u'z') return false;
        const xcb_keycode_t code = keycodeOf(x, xcb_keysym_t(letter[0].unicode()));
        if (code == 0) return false;
        for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = code;
            event.time = XCB_CURRENT_TIME;
            event.root = root;
            event.event = *window;
            event.child = XCB_NONE;
            event.state = modifiers;
            event.same_screen = 1;
            xcb_send_event(x, 0, *window,
                           type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                                 : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(x);
        QThread::msleep(1000); // the window answers the key and is drawn again
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillpad-screen-grab FILE.png [KEY...], e.g. ctrl+n alt+x\n");
        return 2;
    }
    QStringList keys;
    for (int n = 2; n < argc; ++n)
        keys << QString::fromLocal8Bit(argv[n]);
    if (!keys.isEmpty() && !typeKeys(keys)) {
        std::fprintf(stderr, "quillpad-screen-grab: cannot type %s into Quillpad\n",
                     qPrintable(keys.join(u' ')));
        return 1;
    }
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (screen.isNull() || !screen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "quillpad-screen-grab: cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
