#!/usr/bin/env python3
"""What a blind user hears: Orca, Debian's screen reader, listens while the
keyboard alone drives one window, and every step checks what Orca said.

Run inside its own X display and D-Bus session:
  xvfb-run -a -s '-screen 0 1024x768x24' dbus-run-session -- \
      listen.py WORK_DIR qt PROGRAM | chromium PAGE | firefox PAGE

Orca's speech goes nowhere (orca-customizations.py beside this file); its
debug file, in WORK_DIR, records every utterance as SPEECH OUTPUT.
"""

import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?[\[{]")

# What the window's words say after each step (the sentences are pinned by
# the words' own tests; here they must reach the ear).
RESULT = '后缀表达式 9324*+-'
SPACE_ERROR = '后缀表达式 b。输入错误！！ 第 2 个字符“空格”不是字母、数字或运算符'
EMPTY_RESULT = '后缀表达式为空'
UNDONE = '撤销：中缀表达式 a b'
REASON = '第 2 个字符“空格”不是字母、数字或运算符'
WALKED = '后缀表达式 abc+-'
# The walk through a-b+c: each step's number and what it read, then both
# methods; the step where they part says why. Past the conversion's 6 steps
# both forms are read back, each step saying what each method read, did and
# holds on top; the last says what both mean.
WALK_STEPS = {
    'open': '第 1 步，读入 a。本程序：操作数，直接输出；运算符栈 #；输出 a。教科书算法：',
    'Right': '第 2 步，读入 -。本程序：',
    'End': '读回第 5 步。本程序，读入 -：弹出 a 和 b+c，压入 a-(b+c)；栈顶 a-(b+c)。'
           '教科书算法，读入 +：弹出 a-b 和 c，压入 a-b+c；栈顶 a-b+c。读回：本程序 a-(b+c)；教科书算法 a-b+c。'
           '本程序：- 的右边是 b+c；教科书算法：+ 的左边是 a-b',
    'Left': '读回第 4 步。本程序，读入 +：弹出 b 和 c，压入 b+c；栈顶 b+c。教科书算法，读入 c：压入 c；栈顶 c。',
    'Home': '第 1 步，读入 a。',
}
# At the last step each form's tree is a picture above the timeline.
TREES = {'textbook': '表达式树 a-b+c', 'program': '表达式树 a-(b+c)'}
PARTING = '第 4 步，读入 +。本程序：优先级不低于栈顶，“+”入栈；运算符栈 #-+；输出 ab。教科书算法：“-”出栈，“+”入栈；运算符栈 #+；输出 ab-。第 4 步：'

# The practice of a-b+c by the textbook's method: a step done right, then
# one left undone, set right and explained.
PRACTICE = {
    'open': '练习，教科书算法。第 1 步：读入 a',
    'output': '输出 a，栈 #，输出 a',
    'right': '第 1 步对。第 2 步：读入 -',
    'wrong': '第 2 步不对：“-”入栈；栈应为 #-，输出应为 a',
}
# Then, that practice not finished, the form TH shows, abc+-, read back:
# each step says the character read and the stack's top; a step with its
# operands swapped names the mistake; the last step's grade, its
# parentheses left out, is heard before the summary, which names both
# mistakes.
READING = {
    'open': '练习，读回 abc+-（本程序的后缀式）。第 1 步：读入 a，运算数栈为空',
    'right': '第 1 步对。第 2 步：读入 b，运算数栈 1 项，栈顶 a',
    'box': '结果',
    'swapped': '第 4 步不对：操作数顺序反了，先弹出的 c 是右操作数。应为：读入 +：弹出 b 和 c，压入 b+c',
    'end': '第 5 步不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)。'
           '读回完成：对 3 / 5 步。本程序 a-(b+c)。第 4 步（操作数顺序反了）：读入 +：弹出 b 和 c，压入 b+c。'
           '第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)',
}

# The quiz on a-b+c: its first question with the four options, then a
# choice graded, right or wrong with the right answer named.
QUIZ_OPEN = '第 1 题。a-b+c 按'
QUIZ_GRADES = ('对', '不对：正确答案是 ')
# A class's set chosen in the box 题组 by G, its number and Enter: its first
# question, then, three skipped, its fourth, a reading question that gives
# the postfix form alone.
CLASS_SET = '题组 4242，第 1 题。q*m*l+(k-(f*j)) 按本程序转换'
READING_QUESTION = '题组 4242，第 4 题。后缀式 xv*chf/-+z+ 读回时，读入第 11 个字符 + 并处理完之后，栈（自底向上）是？'
SET_REFUSED = '题组是 1 到 99999 之间的整数'

failures = []


def check(name, ok, detail=''):
    print(('ok      ' if ok else 'FAILED  ') + name + ('' if ok else f': {detail}'), flush=True)
    if not ok:
        failures.append(name)


class Orca:
    def __init__(self, work):
        prefs = work / 'orca-prefs'
        shutil.rmtree(prefs, ignore_errors=True)
        prefs.mkdir(parents=True)
        shutil.copy(HERE / 'orca-customizations.py', prefs)
        self.log = work / 'orca-debug.out'
        self.log.unlink(missing_ok=True)
        self.process = subprocess.Popen(
            ['orca', '--replace', '-u', str(prefs), '--debug-file', str(self.log)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0  # utterances already looked at

    def utterances(self):
        if not self.log.exists():
            return []
        text = self.log.read_text(encoding='utf-8', errors='replace')
        return [m.group(1) for m in SPOKEN.finditer(text)]

    def wait_for(self, wanted, seconds=10):
        """The first new utterance holding wanted, or None; every utterance
        up to it counts as heard."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = self.utterances()
            for i in range(self.heard, len(said)):
                if wanted in said[i]:
                    self.heard = i + 1
                    return said[i]
            time.sleep(0.1)
        return None

    def since(self):
        """The new utterances, all counted as heard."""
        said = self.utterances()
        new, self.heard = said[self.heard:], len(said)
        return new

    def stop(self):
        # Everything was heard by now: an Orca slow to quit is ended.
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=10)


def keys(*names):
    subprocess.run(['xdotool', 'key', '--clearmodifiers', *names], check=True)
    time.sleep(0.2)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '60', '--', text], check=True)
    time.sleep(0.2)


def find_window(name_pattern, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', name_pattern],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.2)
    return None


def start_window(kind, target, work):
    if kind == 'qt':
        return subprocess.Popen([target], env={**os.environ, 'LC_ALL': 'C.UTF-8'}), '^Form1$'
    url = Path(target).resolve().as_uri()
    if kind == 'chromium':
        profile = work / 'chromium-profile'
        shutil.rmtree(profile, ignore_errors=True)
        return subprocess.Popen(
            ['chromium', '--no-sandbox', '--force-renderer-accessibility', f'--user-data-dir={profile}',
             '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--window-size=900,700', url], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), 'Chromium'
    profile = work / 'firefox-profile'
    shutil.rmtree(profile, ignore_errors=True)
    profile.mkdir(parents=True)
    return subprocess.Popen(['firefox-esr', '--no-remote', '--new-instance', '--profile', str(profile), url],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), 'Firefox'


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ('qt', 'chromium', 'firefox'):
        sys.exit(__doc__)
    work, kind, target = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    work.mkdir(parents=True, exist_ok=True)
    runtime = work / 'runtime'
    runtime.mkdir(mode=0o700, exist_ok=True)
    os.environ.setdefault('XDG_RUNTIME_DIR', str(runtime))

    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    orca = Orca(work)
    window = None
    try:
        if not orca.wait_for('Screen reader on', seconds=30):
            check('Orca starts', False, 'it said nothing within 30 s')
            return
        time.sleep(2)  # Orca settles before it follows a new window
        window, title = start_window(kind, target, work)
        found = find_window(title)
        check('the window shows', found is not None)
        if not found:
            return
        subprocess.run(['xdotool', 'windowfocus', '--sync', found], check=False)
        check('focus starts in TZ', orca.wait_for('中缀表达式', seconds=20) is not None, orca.since())
        if kind == 'firefox':
            # Right after loading, Orca may take keys for its own browse
            # commands until the focus has moved once.
            time.sleep(1)
            keys('Tab')
            keys('shift+Tab')
            orca.wait_for('中缀表达式')
        time.sleep(1.5)
        early = [u for u in orca.since() if '后缀表达式' in u]
        check('nothing is announced before the first conversion', not early, early)

        type_text('9-3+2*4')
        keys('Return')
        check('the result is spoken', orca.wait_for(RESULT) is not None, orca.since())

        keys('ctrl+a')
        type_text('a b')
        keys('Return')
        check('an error is spoken with its reason, the space by its name', orca.wait_for(SPACE_ERROR) is not None,
              orca.since())

        type_text('a b')
        keys('Return')
        check('the same error is spoken again', orca.wait_for(SPACE_ERROR) is not None, orca.since())

        if kind == 'qt':
            # Orca's where-am-I: TZ's description says why the message shows.
            keys('KP_Enter')
            check('where-am-I in TZ reads the reason', orca.wait_for(REASON) is not None, orca.since())

        keys('Return')
        check('an empty output is said in words', orca.wait_for(EMPTY_RESULT) is not None, orca.since())

        keys('ctrl+z')
        if kind == 'qt':
            check('what the undo brought back is spoken', orca.wait_for(UNDONE) is not None, orca.since())
        else:
            # The browser's own undo speaks for itself.
            print(f'note    after Ctrl+Z {kind} said: {orca.since() or "nothing"}', flush=True)

        # The walk through the steps, from TH's menu by its access key, moved
        # by the keyboard alone: every step is heard.
        keys('ctrl+a')
        type_text('a-b+c')
        keys('Return')
        check('the result to walk through is spoken', orca.wait_for(WALKED) is not None, orca.since())
        keys('Tab')
        keys('shift+F10')
        time.sleep(0.5)
        keys('z')
        check('the walk opens at its first step, heard', orca.wait_for(WALK_STEPS['open']) is not None, orca.since())
        for key in ('Right', 'End', 'Left', 'Home'):
            keys(key)
            check(f'{key} in the walk is heard', orca.wait_for(WALK_STEPS[key]) is not None, orca.since())
            if key == 'End':
                # Each tree above the timeline, named by its reading: back
                # across the moves and the timeline to the textbook's.
                for _ in range(6):
                    keys('shift+Tab')
                    heard = orca.wait_for(TREES['textbook'], seconds=2)
                    if heard is not None:
                        break
                check('the textbook\'s tree is heard', heard is not None, orca.since())
                keys('shift+Tab')
                check('this program\'s tree is heard', orca.wait_for(TREES['program']) is not None, orca.since())
                # Forward past the textbook's tree to the timeline, whose
                # arrows a browser's reader then passes on again.
                keys('Tab')
                orca.wait_for(TREES['textbook'])
                keys('Tab')
                time.sleep(1)
                orca.since()
        keys('Right', 'Right')
        keys('Right')
        check('the parting step says why the methods part', orca.wait_for(PARTING) is not None, orca.since())
        keys('Escape')
        check('closing the walk gives the focus back to TH', orca.wait_for('后缀表达式') is not None, orca.since())

        # The practice, from TH's menu by its access key: each action is
        # heard with the state after it, and each grade.
        keys('shift+F10')
        time.sleep(0.5)
        keys('l')
        check('the practice opens, heard', orca.wait_for(PRACTICE['open']) is not None, orca.since())
        for key, heard_as in (('s', 'output'), ('Right', 'right'), ('Right', 'wrong')):
            keys(key)
            check(f'{key} in the practice is heard ({heard_as})', orca.wait_for(PRACTICE[heard_as]) is not None,
                  orca.since())
        keys('d')
        check('reading back opens, heard', orca.wait_for(READING['open']) is not None, orca.since())
        keys('r')
        check('入栈 in reading back is heard', orca.wait_for(READING['right']) is not None, orca.since())
        keys('r')
        keys('r')
        keys('e')
        check('E puts the focus in the box, heard by its name', orca.wait_for(READING['box']) is not None,
              orca.since())
        type_text('c+b')
        keys('Return')
        check('a step with its operands swapped is heard with its mistake',
              orca.wait_for(READING['swapped']) is not None, orca.since())
        keys('e')
        type_text('a-b+c')
        keys('Return')
        check('the last step\'s grade is heard, then the summary with each mistake named',
              orca.wait_for(READING['end']) is not None, orca.since())
        keys('j')
        orca.wait_for('练习，教科书算法')
        keys('Escape')
        orca.wait_for('后缀表达式')

        # The quiz, from TH's menu by its access key: the question is heard
        # with its options, and a choice's grade.
        keys('shift+F10')
        time.sleep(0.5)
        keys('k')
        opened = orca.wait_for(QUIZ_OPEN)
        check('the quiz opens, its question heard with four options', opened is not None and ' D. ' in opened,
              opened or orca.since())
        keys('a')
        graded = orca.wait_for('对')
        # Orca now and then ends a short utterance with a full stop of its own.
        check('a choice in the quiz is heard graded',
              graded is not None and (graded.rstrip('.').endswith(QUIZ_GRADES[0]) or QUIZ_GRADES[1] in graded),
              graded or orca.since())
        keys('g')
        check('G puts the focus in the box 题组, heard by its name', orca.wait_for('题组') is not None, orca.since())
        type_text('0')
        keys('Return')
        check('no set\'s number is refused, heard', orca.wait_for(SET_REFUSED) is not None, orca.since())
        keys('ctrl+a')
        type_text('4242')
        keys('Return')
        check('a set chosen by its number is heard from its first question', orca.wait_for(CLASS_SET) is not None,
              orca.since())
        for _ in range(3):
            keys('Right')
            orca.wait_for('跳过')
            keys('Right')
        check('a reading question is heard with the form alone', orca.wait_for(READING_QUESTION) is not None,
              orca.since())
        keys('Escape')
        orca.wait_for('后缀表达式')
    finally:
        if window:
            window.terminate()
            try:
                window.wait(timeout=10)
            except subprocess.TimeoutExpired:
                window.kill()
        orca.stop()
        bus.terminate()
    print(f'{len(failures)} failed' if failures else 'every step was heard', flush=True)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
