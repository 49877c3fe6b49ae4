// Waits for the first frame of a window: connects to the X server once,
// says "ready", then watches the top-level windows being mapped. When one
// titled exactly as asked is mapped it notes the time and follows the
// window's drawing (DAMAGE extension); the first drawing into it is the
// first frame. Prints "<mapped> <first frame>" as wall-clock nanoseconds.
//
// One quiet connection in place of a polling loop: starting an X client
// per poll keeps the server busy enough to refuse the very program being
// timed now and then.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

long long nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

std::string windowTitle(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netWmName)
{
    for (xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (!r)
            continue;
        std::string title(static_cast<const char *>(xcb_get_property_value(r)),
                          std::size_t(xcb_get_property_value_length(r)));
        std::free(r);
        if (!title.empty())
            return title;
    }
    return {};
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// A request of the DAMAGE extension, sent as raw bytes (its minor opcode in
// the second byte); the library fills in the major opcode and the length.
unsigned int sendDamageRequest(xcb_connection_t *c, std::uint8_t major, void *bytes, std::size_t size,
                               bool hasReply)
{
    iovec parts[4] = {};
    parts[2].iov_base = bytes;
    parts[2].iov_len = size;
    xcb_protocol_request_t request = {1, nullptr, major, std::uint8_t(hasReply ? 0 : 1)};
    return xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &request);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: firstframe TITLE\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "firstframe: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");

    const char *ext = "DAMAGE";
    xcb_query_extension_reply_t *damage = xcb_query_extension_reply(
        c, xcb_query_extension(c, std::uint16_t(std::strlen(ext)), ext), nullptr);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "firstframe: the X server has no DAMAGE extension\n");
        return 1;
    }
    const std::uint8_t major = damage->major_opcode;
    const std::uint8_t damageEvent = damage->first_event; // DamageNotify is its first
    std::free(damage);
    {
        // QueryVersion 1.1: the server takes no other damage request before it.
        std::uint8_t q[12] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        void *reply = xcb_wait_for_reply(c, sendDamageRequest(c, major, q, sizeof q, true), nullptr);
        std::free(reply);
    }

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    // Every new top-level window is followed from its creation, before it can
    // be seen: a window already on screen reports its whole area as drawn the
    // moment it is followed, which would pass for a frame.
    long long mapped = 0;
    xcb_window_t target = XCB_NONE;
    while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(e);
            // DamageCreate(damage, drawable, report level non-empty).
            const std::uint32_t id = xcb_generate_id(c);
            const std::uint32_t window = created->window;
            std::uint8_t req[16] = {0, 1, 0, 0};
            std::memcpy(req + 4, &id, 4);
            std::memcpy(req + 8, &window, 4);
            req[12] = 3;
            sendDamageRequest(c, major, req, sizeof req, false);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
            const long long t = nowNs();
            const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
            if (windowTitle(c, w, netWmName) == wanted) {
                mapped = t;
                target = w;
            }
        } else if (type == damageEvent && target != XCB_NONE) {
            xcb_window_t drawable;
            std::memcpy(&drawable, reinterpret_cast<const std::uint8_t *>(e) + 4, 4);
            if (drawable == target) {
                std::printf("%lld %lld\n", mapped, nowNs());
                std::fflush(stdout);
                std::free(e);
                break;
            }
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
