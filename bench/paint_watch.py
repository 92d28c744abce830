# SPDX-License-Identifier: MIT
"""The moment each new top-level window is first drawn into: the X server's
DAMAGE extension reports the first change to a window's contents, which for
a Qt window is its first paint reaching the screen. Spoken to through
libxcb and libxcb-damage (installed with KWin among the tests' packages)
with ctypes, as no Python binding of DAMAGE is packaged with the tests."""

import ctypes
import ctypes.util
import threading
import time

_CREATE_NOTIFY = 16
_CW_EVENT_MASK = 2048
_SUBSTRUCTURE_NOTIFY = 1 << 19
_REPORT_NON_EMPTY = 3


class _Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class _ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int),
                ("index", ctypes.c_int)]


def _libraries():
    xcb = ctypes.CDLL("libxcb.so.1")
    damage = ctypes.CDLL("libxcb-damage.so.0")
    libc = ctypes.CDLL(ctypes.util.find_library("c"))
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = _ScreenIterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_generate_id.restype = ctypes.c_uint32
    xcb.xcb_generate_id.argtypes = [ctypes.c_void_p]
    xcb.xcb_change_window_attributes.restype = _Cookie
    xcb.xcb_change_window_attributes.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                 ctypes.POINTER(ctypes.c_uint32)]
    xcb.xcb_get_extension_data.restype = ctypes.POINTER(ctypes.c_uint8)
    xcb.xcb_get_extension_data.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    xcb.xcb_flush.argtypes = [ctypes.c_void_p]
    xcb.xcb_wait_for_event.restype = ctypes.POINTER(ctypes.c_uint8)
    xcb.xcb_wait_for_event.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    damage.xcb_damage_query_version.restype = _Cookie
    damage.xcb_damage_query_version.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    damage.xcb_damage_query_version_reply.restype = ctypes.c_void_p
    damage.xcb_damage_query_version_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
    damage.xcb_damage_create.restype = _Cookie
    damage.xcb_damage_create.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                         ctypes.c_uint8]
    libc.free.argtypes = [ctypes.c_void_p]
    return xcb, damage, libc


def _uint32(event, offset):
    return int.from_bytes(bytes(event[offset:offset + 4]), "little")


class PaintWatcher:
    """Notes, for each top-level window made after it started, the wall-clock
    time of the first change to its contents."""

    def __init__(self, display):
        self._xcb, self._damage, self._libc = _libraries()
        self._connection = self._xcb.xcb_connect(display.encode(), None)
        if self._xcb.xcb_connection_has_error(self._connection):
            raise RuntimeError(f"cannot open X display {display}")
        root = self._xcb.xcb_setup_roots_iterator(self._xcb.xcb_get_setup(self._connection))
        self._root = root.data[0]
        extension = self._xcb.xcb_get_extension_data(
            self._connection, ctypes.addressof(ctypes.c_char.in_dll(self._damage, "xcb_damage_id")))
        if not extension[8]:
            raise RuntimeError("the X server has no DAMAGE extension")
        self._first_event = extension[10]
        reply = self._damage.xcb_damage_query_version_reply(
            self._connection, self._damage.xcb_damage_query_version(self._connection, 1, 1), None)
        self._libc.free(reply)
        mask = ctypes.c_uint32(_SUBSTRUCTURE_NOTIFY)
        self._xcb.xcb_change_window_attributes(self._connection, self._root, _CW_EVENT_MASK,
                                               ctypes.byref(mask))
        self._xcb.xcb_flush(self._connection)
        self._painted = {}  # window: the time of its first change
        self._lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            event = self._xcb.xcb_wait_for_event(self._connection)
            if not event:
                return
            now = time.time()
            kind = event[0] & 0x7F
            if kind == _CREATE_NOTIFY and _uint32(event, 4) == self._root:
                window = _uint32(event, 8)
                # A new client may be given the ids of one that has gone.
                with self._lock:
                    self._painted.pop(window, None)
                self._damage.xcb_damage_create(self._connection,
                                               self._xcb.xcb_generate_id(self._connection),
                                               window, _REPORT_NON_EMPTY)
                self._xcb.xcb_flush(self._connection)
            elif kind == self._first_event:
                window = _uint32(event, 4)
                with self._lock:
                    self._painted.setdefault(window, now)
                    self._lock.notify_all()
            self._libc.free(event)

    def first_paint(self, window, timeout=30):
        """The wall-clock time at which `window` was first drawn into."""
        with self._lock:
            if not self._lock.wait_for(lambda: window in self._painted, timeout):
                raise RuntimeError(f"window {window:#x} was never drawn into")
            return self._painted[window]
