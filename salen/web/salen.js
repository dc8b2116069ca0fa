// Nifelt's phone page: joins the room, shows what the board shows, votes "Enig" or "Uenig". A
// contestant's phone also shows the nine squares to choose from and gives the verdict; the host's
// phone (opened with the host's key after "#vaert=") has the control panel's keys. The room
// decides what a press does; the page only sends it. Every text from the room is set as text,
// never as markup.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const sti = location.pathname.replace(/\/+$/, '');
  const nøgle = 'nifelt-salen' + sti;
  let ws = null;
  let token = null;
  let ventetid = 500;
  let genforbind = null;
  let ping = null;
  let tilsluttet = false;
  let ude = false;
  let lås = null;

  try { token = localStorage.getItem(nøgle); } catch (e) { token = null; }

  // The host's key: taken from the address once and kept for this tab only, so it is not left
  // showing in the address bar.
  let vaertNøgle = null;
  const m0 = /^#vaert=([0-9a-f]{32})$/.exec(location.hash);
  if (m0) {
    vaertNøgle = m0[1];
    try { sessionStorage.setItem(nøgle + '-vaert', vaertNøgle); } catch (e) { /* kept in memory */ }
    history.replaceState(null, '', location.pathname + location.search);
  } else {
    try { vaertNøgle = sessionStorage.getItem(nøgle + '-vaert'); } catch (e) { vaertNøgle = null; }
  }

  function tekst(id, t) { $(id).textContent = t == null ? '' : String(t); }
  function vis(id, ja) { $(id).hidden = !ja; }

  function status(t, igen) {
    tekst('status', t);
    $('status').classList.toggle('igen', !!igen);
  }

  function gemToken(t) {
    token = t;
    try {
      if (t) localStorage.setItem(nøgle, t); else localStorage.removeItem(nøgle);
    } catch (e) { /* private browsing: the guest is kept only while the page is open */ }
  }

  function send(o) {
    if (ws && ws.readyState === WebSocket.OPEN) ws.send(JSON.stringify(o));
  }

  function forbind() {
    if (ude) return;
    clearTimeout(genforbind);
    genforbind = null;
    if (ws) { ws.onclose = null; ws.onmessage = null; try { ws.close(); } catch (e) { /* gone */ } }
    const url = (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + sti + '/ws';
    const s = new WebSocket(url);
    ws = s;
    s.onopen = () => {
      ventetid = 500;
      status('Forbundet');
      if (vaertNøgle) send({ type: 'vaert', noegle: vaertNøgle });
      else if (token) send({ type: 'deltag', token: token });
      else visDeltag();
      clearInterval(ping);
      ping = setInterval(() => send({ type: 'ping' }), 20000);
    };
    s.onmessage = (e) => {
      let m;
      try { m = JSON.parse(e.data); } catch (x) { return; }
      modtag(m);
    };
    s.onclose = () => {
      clearInterval(ping);
      tilsluttet = false;
      if (ude) return;
      status('Forbinder igen …', true);
      genforbind = setTimeout(forbind, ventetid);
      ventetid = Math.min(ventetid * 2, 4000);
    };
  }

  function visDeltag() {
    vis('deltag', true);
    vis('spil', false);
    $('deltagKnap').disabled = false;
    if (!$('navn').value) $('navn').focus();
  }

  function gyldigtNavn(n) {
    return n.length >= 1 && n.length <= 16 && /^[\p{L}\p{N} .'\-]+$/u.test(n);
  }

  $('deltagForm').addEventListener('submit', (e) => {
    e.preventDefault();
    const navn = $('navn').value.replace(/\s+/g, ' ').trim();
    if (!gyldigtNavn(navn)) {
      tekst('fejl', "Skriv et navn på 1 til 16 tegn: bogstaver, tal, mellemrum og - . '");
      return;
    }
    tekst('fejl', '');
    $('deltagKnap').disabled = true;
    send({ type: 'deltag', navn: navn });
  });

  // The room closes a socket that sends more than ten messages a second; taps beyond five a
  // second are let go.
  const tryk = [];
  function stem(s) {
    const nu = Date.now();
    while (tryk.length && nu - tryk[0] > 1000) tryk.shift();
    if (tryk.length >= 5) return;
    tryk.push(nu);
    send({ type: 'stem', stemme: s });
  }
  $('enig').addEventListener('click', () => stem('enig'));
  $('uenig').addEventListener('click', () => stem('uenig'));

  // A key of the game: the room checks whose it is.
  function tast(t, nr) {
    const nu = Date.now();
    while (tryk.length && nu - tryk[0] > 1000) tryk.shift();
    if (tryk.length >= 5) return;
    tryk.push(nu);
    tekst('hvorfor', '');
    tekst('vHvorfor', '');
    const o = { type: 'tast', tast: t };
    if (nr) o.nr = nr;
    send(o);
  }
  $('dEnig').addEventListener('click', () => tast('enig'));
  $('dUenig').addEventListener('click', () => tast('uenig'));
  $('vEnig').addEventListener('click', () => tast('enig'));
  $('vUenig').addEventListener('click', () => tast('uenig'));
  $('vVis').addEventListener('click', () => tast('vis'));
  $('vFortryd').addEventListener('click', () => tast('fortryd'));
  $('vRunde2').addEventListener('click', () => tast('runde2'));
  $('vLyd').addEventListener('click', () => tast('lyd'));

  // The nine squares, made once; a portrait is asked for by its seat number only.
  let sidsteTrin = '';
  let billedeVersion = 0;
  let sidstePersoner = '';
  function lavFelter(id) {
    const f = $(id);
    if (f.childElementCount) return;
    for (let n = 1; n <= 9; ++n) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'felt';
      b.id = id + n;
      const img = document.createElement('img');
      img.alt = '';
      img.addEventListener('error', () => { img.hidden = true; });
      const navn = document.createElement('span');
      navn.className = 'navn';
      const mark = document.createElement('span');
      mark.className = 'mark';
      mark.hidden = true;
      b.append(img, navn, mark);
      b.addEventListener('click', () => tast('person', n));
      f.appendChild(b);
    }
  }
  function visFelter(id, personer, mark, aktiv) {
    lavFelter(id);
    const nyeBilleder = JSON.stringify(personer) !== sidstePersoner;
    for (let n = 1; n <= 9; ++n) {
      const b = $(id + n);
      const [img, navn, m] = b.children;
      navn.textContent = personer[n - 1] || '';
      if (nyeBilleder || !img.getAttribute('src')) {
        img.hidden = false;
        img.src = 'person/' + n + '?v=' + billedeVersion;
      }
      const x = mark[n - 1] || 0;
      m.hidden = !x;
      m.textContent = x === 1 ? 'X' : x === 2 ? 'O' : '';
      b.classList.toggle('taget', !!x);
      if (aktiv) b.disabled = !aktiv[n - 1];
    }
    if (nyeBilleder) { sidstePersoner = JSON.stringify(personer); ++billedeVersion; }
  }

  function visVaert(p) {
    vis('deltag', false);
    vis('spil', false);
    vis('vaert', true);
    tekst('vInfo', p.info);
    tekst('vSpm', p.spm);
    tekst('vSvar', p.svar);
    tekst('vRigtigt', p.rigtigt ? 'Rigtigt svar: ' + p.rigtigt : '');
    visFelter('vFelter', p.personer || [], p.mark || [], p.aktiv || []);
    const k = p.knapper || {};
    $('vEnig').disabled = !k.enig;
    $('vUenig').disabled = !k.uenig;
    $('vVis').disabled = !k.vis;
    $('vFortryd').disabled = !k.fortryd;
    $('vRunde2').disabled = !k.runde2;
    $('vLyd').disabled = !k.lyd;
    // The sound as the program has it; an older program does not say.
    const lyd = typeof p.lyd === 'boolean' ? p.lyd : null;
    tekst('vLyd', lyd === null ? 'Lyd' : lyd ? 'Lyd: til' : 'Lyd: fra');
    $('vLyd').classList.toggle('til', lyd === true);
    if (lyd === null) $('vLyd').removeAttribute('aria-pressed');
    else $('vLyd').setAttribute('aria-pressed', lyd);
  }

  function modtag(m) {
    switch (m.type) {
      case 'velkommen':
        gemToken(m.token);
        tilsluttet = true;
        vis('deltag', false);
        vis('spil', true);
        holdVågen();
        break;
      case 'afvist':
        if (token) { gemToken(null); }
        visDeltag();
        tekst('fejl', m.tekst);
        break;
      case 'smidt':
        ude = true;
        gemToken(null);
        vis('deltag', false);
        vis('spil', false);
        vis('ude', true);
        tekst('udeTekst', m.tekst);
        status('');
        if (ws) ws.close();
        break;
      case 'spil':
        if (tilsluttet) visSpil(m.vist || {}, m.mig || {});
        break;
      case 'vaert':
        tilsluttet = true;
        visVaert(m.panel || {});
        holdVågen();
        break;
      case 'nej':
        tekst(vaertNøgle ? 'vHvorfor' : 'hvorfor', m.tekst);
        break;
      case 'overtaget':
        ude = true;
        try { sessionStorage.removeItem(nøgle + '-vaert'); } catch (e) { /* gone */ }
        vis('vaert', false);
        vis('ude', true);
        tekst('udeTekst', m.tekst);
        status('');
        if (ws) ws.close();
        break;
      default:
        break;
    }
  }

  function visSpil(v, mig) {
    // A contestant chooses the person and gives the verdict; the room's vote is the guests'.
    const deltager = mig.rolle === 'deltager1' || mig.rolle === 'deltager2';
    const navne = v.navne || ['', ''];
    const point = v.point || ['', ''];
    // The header: a guest's points and place in the room; a contestant's score in the game, as
    // the board's score table shows it for their seat.
    const sæde = mig.saede === 1 || mig.saede === 2 ? mig.saede : 0;
    tekst('mitNavn', mig.navn);
    tekst('mitPoint', deltager ? (sæde && point[sæde - 1]) || '0' : mig.point);
    tekst('minPlads', mig.plads);
    vis('pladsDel', !deltager);
    tekst('quiz', v.quiz);
    tekst('navn1', navne[0]); tekst('point1', point[0]);
    tekst('navn2', navne[1]); tekst('point2', point[1]);
    vis('stilling', !!(point[0] || point[1]));
    tekst('tur', v.tur ? 'Tur: ' + v.tur : '');

    vis('spm', !!v.spmVist);
    tekst('overskrift', v.overskrift);
    tekst('spmTekst', v.spm);
    const ol = $('muligheder');
    while (ol.firstChild) ol.removeChild(ol.firstChild);
    for (const s of (v.muligheder || [])) {
      if (!s) continue;
      const li = document.createElement('li');
      li.textContent = s;
      ol.appendChild(li);
    }
    tekst('svar', v.svar);
    tekst('prompt', v.prompt);

    const aaben = !!v.aaben;
    vis('felter', deltager && !v.spmVist);
    if (deltager) visFelter('felter', mig.personer || [], v.felter || [], null);
    vis('dommer', deltager && aaben && !!mig.minTur);
    // "Din tur" only while the board marks a turn: not between the rounds nor after the game.
    if (deltager) tekst('tur', v.tur ? (mig.minTur ? 'Din tur' : 'Tur: ' + v.tur) : '');
    // Why a tap did nothing holds until the game moves on.
    const trin = [deltager, !!mig.minTur, aaben, !!v.spmVist, JSON.stringify(v.felter || [])].join('|');
    if (trin !== sidsteTrin) tekst('hvorfor', '');
    sidsteTrin = trin;
    vis('stem', aaben && !deltager);
    const stemme = mig.stemme || '';
    $('enig').classList.toggle('valgt', stemme === 'enig');
    $('uenig').classList.toggle('valgt', stemme === 'uenig');
    $('enig').classList.toggle('fravalgt', stemme === 'uenig');
    $('uenig').classList.toggle('fravalgt', stemme === 'enig');
    $('enig').setAttribute('aria-pressed', stemme === 'enig');
    $('uenig').setAttribute('aria-pressed', stemme === 'uenig');
    // Only a guest votes: a contestant's page has the prompt and, in their turn, the verdict.
    if (aaben && !deltager) tekst('minStemme', stemme ? 'Du stemte ' + (stemme === 'enig' ? 'Enig' : 'Uenig') + ' – du kan nå at skifte.' : 'Er du enig eller uenig?');
    else tekst('minStemme', '');

    const dom = mig.dom;
    const harDom = !aaben && !!dom && !!v.rigtigtSvar;
    vis('dom', harDom);
    $('dom').classList.remove('rigtig', 'forkert');
    vis('domTekst', !deltager);
    if (harDom) {
      if (deltager) tekst('domTekst', '');
      else if (!dom.stemte) tekst('domTekst', 'Du stemte ikke denne gang.');
      else if (dom.rigtig) tekst('domTekst', 'Rigtigt dømt! +1 point');
      else tekst('domTekst', 'Forkert dømt.');
      if (dom.stemte && !deltager) $('dom').classList.add(dom.rigtig ? 'rigtig' : 'forkert');
      tekst('rigtigt', 'Det rigtige svar: ' + v.rigtigtSvar + ' · Salen: ' + v.enige + ' enige · ' + v.uenige + ' uenige');
    }
    // The board's lines under the question display are covered by it while it shows.
    tekst('info', v.spmVist ? '' : [v.info1, v.info2].filter(Boolean).join(' '));
    tekst('pointLinje', v.pointLinje && !v.spmVist ? v.pointLinje.trim() : '');
    tekst('vinder', v.vinder);
    const stille = !v.spmVist && !harDom && !v.info1 && !v.vinder;
    tekst('venter', stille ? 'Venter på, at spillet begynder …' : '');
  }

  // The screen stays awake where the browser allows it (it needs a secure page in most).
  async function holdVågen() {
    if (lås || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    try {
      lås = await navigator.wakeLock.request('screen');
      lås.addEventListener('release', () => { lås = null; });
    } catch (e) { lås = null; }
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible') return;
    holdVågen();
    // Back from a sleeping screen: a socket the system dropped is opened again at once.
    if (!ws || ws.readyState === WebSocket.CLOSED || ws.readyState === WebSocket.CLOSING) { ventetid = 500; forbind(); }
    else send({ type: 'ping' });
  });
  window.addEventListener('online', () => { ventetid = 500; if (!ws || ws.readyState !== WebSocket.OPEN) forbind(); });

  forbind();
}());
