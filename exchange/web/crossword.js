// The crossword page: builds the grid and both clue lists from the data the
// program wrote into the page, and lets the crossword be solved with a
// keyboard, a mouse or a finger. Plain JavaScript, no network: the page is
// one file that opens from any folder.
(function () {
  'use strict';

  const data = JSON.parse(document.getElementById('crossword-data').textContent);
  const width = data.width;
  const height = data.height;
  const latinKeys = Array.from(data.keys.latin);
  const russianKeys = Array.from(data.keys.russian);

  // ---- the model -------------------------------------------------------

  // Letter cells in scan order (rows from the top, columns from the left).
  const cells = [];
  const cellAt = [];  // [y][x] -> index into cells, or -1
  for (let y = 0; y < height; ++y) {
    cellAt.push([]);
    for (let x = 0; x < width; ++x) {
      const value = data.cells[y][x];
      if (value === null) {
        cellAt[y].push(-1);
        continue;
      }
      cellAt[y].push(cells.length);
      cells.push({ x: x, y: y, number: value, words: { across: -1, down: -1 } });
    }
  }

  // The answers are kept encoded so that a glance at the page's source does
  // not give them away; this hides, it does not protect.
  function decodeAnswers(text, count) {
    const bytes = atob(text);
    const answers = [];
    for (let i = 0; i < count; ++i) {
      const mask = (i * 40503 + 0x2f1d) & 0xffff;
      const code = ((bytes.charCodeAt(2 * i) << 8) | bytes.charCodeAt(2 * i + 1)) ^ mask;
      answers.push(code ? String.fromCharCode(code) : '');
    }
    return answers;
  }
  const answers = decodeAnswers(data.answers, cells.length);

  const words = data.words.map(function (w, index) {
    const list = [];
    for (let i = 0; i < w.length; ++i) {
      const k = w.direction === 'across' ? cellAt[w.y - 1][w.x - 1 + i] : cellAt[w.y - 1 + i][w.x - 1];
      list.push(k);
      cells[k].words[w.direction] = index;
    }
    return { number: w.number, direction: w.direction, clue: w.clue, cells: list };
  });

  const letters = cells.map(function () { return ''; });
  const revealed = cells.map(function () { return false; });
  const marks = cells.map(function () { return ''; });  // '', 'right', 'wrong' or 'empty'
  let cursor = 0;
  let direction = 'across';
  let russianLayout = true;
  let solvedShown = false;

  // Е and Ё count as the same letter, as in the word bases.
  function same(a, b) {
    const plain = function (c) { return c.toUpperCase().replace('Ё', 'Е'); };
    return plain(a) === plain(b);
  }
  function isRussianLetter(c) { return /^[А-ЯЁа-яё]$/.test(c); }
  // A character typed with a Latin layout, read as the key of the Russian
  // layout it stands on: the program's own layout map.
  function translate(c) {
    const i = latinKeys.indexOf(c);
    return i < 0 ? c : russianKeys[i];
  }

  function otherDirection(d) { return d === 'across' ? 'down' : 'across'; }
  function wordOf(k, d) {
    const w = cells[k].words[d];
    return w >= 0 ? w : cells[k].words[otherDirection(d)];
  }
  function currentWord() { return wordOf(cursor, direction); }
  function isSolved() {
    return answers.every(function (a, k) { return a === '' || same(letters[k], a); });
  }

  // ---- progress kept in the browser --------------------------------------

  function storageKey() {
    let hash = 2166136261;
    const text = data.answers + '|' + JSON.stringify(data.words);
    for (let i = 0; i < text.length; ++i) {
      hash ^= text.charCodeAt(i);
      hash = Math.imul(hash, 16777619) >>> 0;
    }
    return 'verdan-crossword-' + hash.toString(16);
  }
  const progressKey = storageKey();
  const layoutKey = 'verdan-crossword-layout';

  function save() {
    try {
      localStorage.setItem(progressKey, JSON.stringify({ letters: letters, revealed: revealed }));
    } catch (e) { /* a browser without storage solves without it */ }
  }
  function load() {
    try {
      const saved = JSON.parse(localStorage.getItem(progressKey) || 'null');
      if (saved && Array.isArray(saved.letters) && saved.letters.length === cells.length) {
        saved.letters.forEach(function (c, k) { letters[k] = typeof c === 'string' ? c.slice(0, 1) : ''; });
        saved.revealed.forEach(function (r, k) { revealed[k] = !!r; });
      }
      russianLayout = localStorage.getItem(layoutKey) !== 'lat';
    } catch (e) { /* nothing kept */ }
  }

  // ---- the page ----------------------------------------------------------

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  const header = element('header');
  header.appendChild(element('h1', '', data.title));
  if (data.author) header.appendChild(element('p', 'author', data.author));
  document.body.appendChild(header);

  const toolbar = element('div', 'toolbar');
  function button(label, action, id) {
    const b = element('button', '', label);
    b.type = 'button';
    if (id) b.id = id;
    b.addEventListener('click', function () { action(); });
    toolbar.appendChild(b);
    return b;
  }
  button('Проверить слово', function () { check(words[currentWord()].cells); }, 'check-word');
  button('Проверить всё', function () { check(cells.map(function (c, k) { return k; })); }, 'check-all');
  button('Открыть букву', function () { reveal([cursor]); }, 'reveal-letter');
  button('Открыть всё', function () { reveal(cells.map(function (c, k) { return k; })); }, 'reveal-all');
  button('Очистить', clearAll, 'clear');
  const layoutButton = button('РУС', function () { setLayout(!russianLayout); }, 'layout');
  layoutButton.title = 'РУС: буквы с латинской раскладки читаются как русские на тех же клавишах';
  button('Справка', function () { help.hidden = !help.hidden; }, 'help-button');
  document.body.appendChild(toolbar);

  const currentClue = element('div', 'current-clue');
  currentClue.id = 'current-clue';
  document.body.appendChild(currentClue);

  const main = element('main');
  const board = element('div', 'board');
  const grid = element('div', 'grid');
  grid.id = 'grid';
  grid.style.setProperty('--columns', width);
  const cellViews = [];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const k = cellAt[y][x];
      const view = element('div', k < 0 ? 'cell void' : 'cell');
      if (k >= 0) {
        const cell = cells[k];
        view.dataset.x = x + 1;
        view.dataset.y = y + 1;
        if (cell.number) view.appendChild(element('span', 'number', String(cell.number)));
        view.appendChild(element('span', 'letter'));
        view.addEventListener('click', onCellClick.bind(null, k));
        cellViews.push(view);
      }
      grid.appendChild(view);
    }
  }
  board.appendChild(grid);
  main.appendChild(board);

  const clueViews = [];
  const clueLists = element('div', 'clues');
  [['across', 'ПО ГОРИЗОНТАЛИ'], ['down', 'ПО ВЕРТИКАЛИ']].forEach(function (block) {
    const section = element('section');
    section.appendChild(element('h2', '', block[1]));
    const list = element('ol');
    list.id = 'clues-' + block[0];
    words.forEach(function (w, index) {
      if (w.direction !== block[0]) return;
      const item = element('li');
      item.appendChild(element('b', '', w.number + '.'));
      item.appendChild(document.createTextNode(w.clue));
      item.addEventListener('click', function () { selectWord(index); });
      clueViews[index] = item;
      list.appendChild(item);
    });
    section.appendChild(list);
    clueLists.appendChild(section);
  });
  main.appendChild(clueLists);
  document.body.appendChild(main);

  const message = element('div', 'message');
  message.id = 'message';
  message.hidden = true;
  message.appendChild(element('p', '', 'Кроссворд решён!'));
  const messageClose = element('button', '', 'OK');
  messageClose.type = 'button';
  messageClose.addEventListener('click', function () { message.hidden = true; });
  message.appendChild(messageClose);
  document.body.appendChild(message);

  const help = element('div', 'help');
  help.id = 'help';
  help.hidden = true;
  [
    'Щёлкните клетку или вопрос, чтобы выбрать слово; второй щелчок по клетке на пересечении меняет направление.',
    'Буквы вводятся с клавиатуры, курсор идёт дальше по слову. Backspace стирает букву, стрелки переходят по клеткам, ' +
      'Tab и Shift+Tab — к следующему и предыдущему слову, пробел меняет направление.',
    'РУС/ЛАТ: при РУС буквы, набранные в латинской раскладке, читаются как русские буквы на тех же клавишах ' +
      '(как в программе). Е и Ё считаются одной буквой.',
    '«Проверить слово» и «Проверить всё» окрашивают клетки: зелёные — верно, красные — неверно, жёлтые — пусто.',
    'Ход решения хранится в этом браузере и возвращается при следующем открытии страницы.',
    'Ответы записаны в странице в закодированном виде, чтобы их нельзя было прочитать в исходном тексте с первого ' +
      'взгляда. Это не защита: тот, кто захочет, раскодирует их.'
  ].forEach(function (text) { help.appendChild(element('p', '', text)); });
  const helpClose = element('button', '', 'Закрыть');
  helpClose.type = 'button';
  helpClose.addEventListener('click', function () { help.hidden = true; });
  help.appendChild(helpClose);
  document.body.appendChild(help);

  // The on-screen keyboard, for a touch screen without a physical keyboard.
  const keyboard = element('div', 'keyboard');
  keyboard.id = 'keyboard';
  ['ЙЦУКЕНГШЩЗХЪ', 'ФЫВАПРОЛДЖЭ', 'ЯЧСМИТЬБЮ'].forEach(function (row, i) {
    const line = element('div', 'row');
    Array.from(row).forEach(function (c) {
      const key = element('button', '', c);
      key.type = 'button';
      key.dataset.key = c;
      key.addEventListener('click', function () { typeLetter(c); });
      line.appendChild(key);
    });
    if (i === 2) {
      const erase = element('button', 'wide', '⌫');
      erase.type = 'button';
      erase.dataset.key = 'Backspace';
      erase.addEventListener('click', backspace);
      line.appendChild(erase);
    }
    keyboard.appendChild(line);
  });
  keyboard.hidden = !window.matchMedia('(pointer: coarse)').matches;
  document.body.appendChild(keyboard);

  if (data.copyright) document.body.appendChild(element('footer', '', data.copyright));

  // ---- showing the state ---------------------------------------------------

  function render() {
    const word = words[currentWord()];
    const inWord = new Set(word ? word.cells : []);
    cellViews.forEach(function (view, k) {
      view.className = 'cell';
      if (marks[k]) view.classList.add(marks[k]);
      else if (k === cursor) view.classList.add('cursor');
      else if (inWord.has(k)) view.classList.add('in-word');
      if (revealed[k]) view.classList.add('revealed');
      view.lastChild.textContent = letters[k];
    });
    clueViews.forEach(function (item, index) {
      if (item) item.classList.toggle('current', word !== undefined && index === currentWord());
    });
    currentClue.textContent = word
      ? word.number + (word.direction === 'across' ? ' по горизонтали. ' : ' по вертикали. ') + word.clue
      : '';
    layoutButton.textContent = russianLayout ? 'РУС' : 'ЛАТ';
  }

  function changed() {
    save();
    render();
    const solved = isSolved();
    if (solved && !solvedShown) message.hidden = false;
    solvedShown = solved;
  }

  // ---- commands ------------------------------------------------------------

  function moveTo(k, d) {
    cursor = k;
    if (cells[k].words[d] >= 0) direction = d;
    else direction = otherDirection(d);
    render();
  }

  function selectWord(index) {
    const w = words[index];
    const firstEmpty = w.cells.find(function (k) { return letters[k] === ''; });
    moveTo(firstEmpty !== undefined ? firstEmpty : w.cells[0], w.direction);
  }

  function onCellClick(k) {
    const crossing = cells[k].words.across >= 0 && cells[k].words.down >= 0;
    if (k === cursor && crossing) moveTo(k, otherDirection(direction));
    else moveTo(k, direction);
  }

  // The cell `step` places along the current word, or none at its ends.
  function alongWord(step) {
    const w = words[currentWord()];
    const i = w.cells.indexOf(cursor) + step;
    return i >= 0 && i < w.cells.length ? w.cells[i] : -1;
  }

  function typeLetter(c) {
    if (!revealed[cursor]) {
      letters[cursor] = c.toUpperCase();
      marks[cursor] = '';
    }
    const next = alongWord(1);
    if (next >= 0) cursor = next;
    changed();
  }

  function backspace() {
    if (letters[cursor] === '' || revealed[cursor]) {
      const previous = alongWord(-1);
      if (previous < 0) return;
      cursor = previous;
    }
    if (!revealed[cursor]) {
      letters[cursor] = '';
      marks[cursor] = '';
    }
    changed();
  }

  // The next letter cell from the cursor in a direction of the arrows.
  function arrow(dx, dy) {
    let x = cells[cursor].x + dx;
    let y = cells[cursor].y + dy;
    while (x >= 0 && y >= 0 && x < width && y < height) {
      if (cellAt[y][x] >= 0) {
        moveTo(cellAt[y][x], dx !== 0 ? 'across' : 'down');
        return;
      }
      x += dx;
      y += dy;
    }
    moveTo(cursor, dx !== 0 ? 'across' : 'down');
  }

  function nextWord(step) {
    selectWord((currentWord() + step + words.length) % words.length);
  }

  function check(list) {
    marks.fill('');
    list.forEach(function (k) {
      if (answers[k] === '' || letters[k] === '') marks[k] = 'empty';
      else marks[k] = same(letters[k], answers[k]) ? 'right' : 'wrong';
    });
    render();
  }

  function reveal(list) {
    list.forEach(function (k) {
      if (answers[k] === '' || same(letters[k], answers[k])) return;
      letters[k] = answers[k];
      revealed[k] = true;
      marks[k] = '';
    });
    changed();
  }

  function clearAll() {
    if (!window.confirm('Очистить все клетки?')) return;
    letters.fill('');
    revealed.fill(false);
    marks.fill('');
    solvedShown = false;
    changed();
  }

  function setLayout(on) {
    russianLayout = on;
    try {
      localStorage.setItem(layoutKey, on ? 'rus' : 'lat');
    } catch (e) { /* kept for this visit only */ }
    render();
  }

  const arrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

  document.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
    // A physical keyboard is there: the on-screen one is not needed.
    keyboard.hidden = true;
    if (event.key === 'Escape') {
      help.hidden = true;
      message.hidden = true;
    } else if (event.key === 'Backspace') {
      backspace();
    } else if (event.key === 'Delete') {
      if (!revealed[cursor]) letters[cursor] = '';
      changed();
    } else if (arrows[event.key]) {
      arrow(arrows[event.key][0], arrows[event.key][1]);
    } else if (event.key === 'Tab') {
      nextWord(event.shiftKey ? -1 : 1);
    } else if (event.key === ' ') {
      moveTo(cursor, otherDirection(direction));
    } else if (event.key.length === 1) {
      const c = russianLayout ? translate(event.key) : event.key;
      if (!isRussianLetter(c)) return;
      typeLetter(c);
    } else {
      return;
    }
    event.preventDefault();
  });

  load();
  if (words.length > 0) selectWord(0);
  solvedShown = isSolved();
  render();
})();
