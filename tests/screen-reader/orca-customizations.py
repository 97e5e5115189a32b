# Orca for the screen-reader test: no speech server, so no sound device is
# needed (with speech-dispatcher and no device, Orca stops handling events
# soon after it starts). Every utterance is still written to the debug file
# as SPEECH OUTPUT, line by line, so that nothing is lost when Orca is
# stopped.
import orca.debug
import orca.speech

orca.speech._initSpeechServer = lambda moduleName, speechServerInfo: None
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
