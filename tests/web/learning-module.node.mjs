// The learning window's tabs as the page's module runs them: which tab
// opens, where a key, a button and a conversion go, and what each view and
// the frame are told to draw, as the page's script would hear it.
//   INFIX_LEARNING_MODULE=build/web/window/web/learning_module.js node --test tests/web/learning-module.node.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';

const modulePath = process.env.INFIX_LEARNING_MODULE;
const views = ['walk', 'practice', 'quiz'];

// A fresh module, and what it told the page since the last look: "frame
// selected 0", "walk enter", …, each with its value. focus.at: where the
// page says the focus is, { view, table, index } (none: on no view's
// control).
function started() {
  const engine = {};
  createRequire(import.meta.url)(path.resolve(modulePath))(engine);
  let heard = [];
  const focus = { at: null };
  engine.learningStart(
    (view, what, value) => heard.push({ to: `${view < 0 ? 'frame' : views[view]} ${what}`, value }),
    (view, table) => (focus.at?.view === view && focus.at.table === table ? focus.at.index : -1),
  );
  const told = () => {
    const said = heard;
    heard = [];
    return said;
  };
  return { engine, told, focus, names: () => told().map((t) => t.to) };
}

test('starts with every tab hidden and the walk selected, and no walk through nothing', { skip: !modulePath }, () => {
  const { engine, names } = started();
  assert.deepEqual(names(), [
    'walk leave', 'frame selected', 'practice leave', 'frame selected', 'quiz leave', 'frame veilOutput',
    'frame selected',
  ]);
  assert.equal(engine.learningOpen(0, ''), false);
  assert.deepEqual(names(), []);
});

test('the walk opens at its first step and moves by the arrows, Home and End, not with Ctrl', { skip: !modulePath }, () => {
  const { engine, told, names } = started();
  told();
  assert.equal(engine.learningOpen(0, 'a-b+c'), true);
  const opened = told();
  assert.deepEqual(opened.map((t) => t.to), ['frame selected', 'frame present', 'walk enter']);
  assert.equal(opened[2].value.step.number, 1);
  const steps = opened[2].value.walk.steps;
  const cases = [
    ['ArrowRight', false, 2],
    ['End', false, steps],
    ['ArrowLeft', false, steps - 1],
    ['Home', false, 1],
  ];
  for (const [key, control, step] of cases) {
    assert.equal(engine.learningKey(key, control), true, key);
    const [moved] = told();
    assert.equal(moved.to, 'walk followMove');
    assert.equal(moved.value.step.number, step, key);
  }
  assert.equal(engine.learningKey('ArrowRight', true), false);
  assert.equal(engine.learningKey('x', false), false);
  assert.deepEqual(names(), []);
  // Played, the beats go on until the last step, which pauses.
  engine.learningAsk(0, 'play');
  assert.equal(told()[0].value.screen.player.running, true);
  for (let beat = 1; beat < steps; ++beat) engine.learningAsk(0, 'beat');
  assert.equal(told().at(-1).value.screen.player.running, false);
});

test('a tab letter opens its tab on the text; a conversion it cannot show closes the window', { skip: !modulePath }, () => {
  const { engine, told, names } = started();
  engine.learningOpen(0, 'a+b');
  told();
  assert.equal(engine.learningKey('L', false), true);
  assert.deepEqual(names(), ['walk leave', 'frame selected', 'frame present', 'practice enter']);
  // H: a new problem, for Form1 to convert as if typed.
  assert.equal(engine.learningKey('h', false), true);
  const [problem] = told();
  assert.equal(problem.to, 'frame convertProblem');
  assert.equal(typeof problem.value, 'string');
  assert.equal(engine.learningConverted(problem.value), true);
  assert.deepEqual(names(), ['practice converted']);
  engine.learningKey('z', false);
  assert.deepEqual(names(), ['practice leave', 'frame selected', 'frame present', 'walk enter']);
  assert.equal(engine.learningConverted(''), false);
});

test('a waiting question keeps the window against the letters and the tabs, and veils TH', { skip: !modulePath }, () => {
  const { engine, told } = started();
  told();
  engine.learningOpen(2, 'a-b+c');
  const opened = told();
  assert.deepEqual(opened.filter((t) => t.to === 'frame veilOutput').map((t) => t.value), [true]);
  assert.equal(engine.learningVeils('a*b', true), true);
  const others = [() => engine.learningKey('z', false), () => engine.learningRequest(1), () => engine.learningOpen(0, 'a')];
  for (const ask of others) {
    ask();
    const kept = told();
    assert.equal(kept[0].to, 'frame selected');
    assert.equal(kept[0].value, 2);
    assert.equal(kept.find((t) => t.to === 'quiz draw').value.note, '先答完这一题，或按 → 跳过');
  }
  // Answered, the question lets the window go.
  engine.learningKey('a', false);
  assert.ok(told().some((t) => t.to === 'frame veilOutput' && t.value === false));
  engine.learningKey('l', false);
  assert.ok(told().some((t) => t.to === 'practice enter'));
});

test('each screen hands the focus on from where the page says it is before the event', { skip: !modulePath }, () => {
  const { engine, told, focus } = started();
  // 上一步 (the walk's own 1) disabled at the first step hands the focus to
  // the timeline (0); held by the timeline, it stays.
  engine.learningOpen(0, 'a-b+c');
  engine.learningKey('ArrowRight', false);
  for (const [index, to] of [[1, 0], [0, null]]) {
    focus.at = { view: 0, table: 0, index };
    engine.learningKey('Home', false);
    assert.equal(told().at(-1).value.screen.own.focus, to, `from ${index}`);
    engine.learningKey('ArrowRight', false);
  }
  // In the quiz, a number half typed in the box 题组 (its 1) stays while a
  // copy is said; elsewhere the box shows the set's number.
  focus.at = null;
  engine.learningRequest(2);
  engine.learningKey('a', false);
  for (const [at, kept] of [[{ view: 2, table: 0, index: 1 }, true], [null, false]]) {
    focus.at = at;
    told();
    engine.learningAsk(2, 'copiedResult');
    const box = told().find((t) => t.to === 'quiz draw').value.screen.controls[1];
    assert.equal(box.text === null, kept, JSON.stringify(at));
  }
});
