# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by Orca at start as its customizations (run_orca.sh): Orca speaks through a silent speech
# server of its own instead of a speech dispatcher and a sound device, and writes each line of its
# debug log at once, so that orca_check.py reads every utterance as Orca would have spoken it.
import sys
import types

import orca.debug as _debug
from orca import speechserver as _speechserver

_println = _debug.println


def _println_at_once(level, text="", timestamp=False):
    _println(level, text, timestamp)
    if _debug.debugFile:
        _debug.debugFile.flush()


_debug.println = _println_at_once


class _Silent(_speechserver.SpeechServer):
    _one = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [_Silent.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if _Silent._one is None:
            _Silent._one = _Silent()
        return _Silent._one

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

    def updatePunctuationLevel(self):
        pass

    def updateCapitalizationStyle(self):
        pass


# Orca imports its speech dispatcher factory by this name when it starts speech.
_factory = types.ModuleType("orca.speechdispatcherfactory")
_factory.SpeechServer = _Silent
sys.modules["orca.speechdispatcherfactory"] = _factory
