//Maya ASCII 2017 scene
// Textured balls. Back row: marble, turbulence and a sine wave, each coloured by a gradient. Front row: checks through
// a box projection, a baked network of Maya's own textures, and a gradient with a noise on one of its stops.
requires maya "2017";
requires "vantor" "1.0.0";
currentUnit -l centimeter -a degree -t film;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 8.4 14.2;
	setAttr ".rotate" -type "double3" -28.3 0 0;
createNode camera -n "shotShape" -p "shot";
	setAttr ".focalLength" 60;

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 1114137;
	setAttr ".vntVersion" 8010400;
createNode vantorKernel -n "kernel";
	setAttr ".KernelType" 1;
	setAttr ".MaxSamples" 64;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";
createNode transform -n "sky";
createNode vantorSunSky -n "skyShape" -p "sky";
	setAttr ".Type" 1;
	setAttr ".SunDir" -type "float3" -0.6 0.7 0.39;
	setAttr ".SunSize" 8;
connectAttr "skyShape.outEnv" "vantorSettings.Environment";

createNode polySphere -n "sphere";
	setAttr ".radius" 1;
	setAttr ".subdivisionsAxis" 64;
	setAttr ".subdivisionsHeight" 32;

createNode vantorDiffuseMaterial -n "floorPaint";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 17 "f" 0.3 0 0;
createNode polyPlane -n "plane";
	setAttr ".width" 80;
	setAttr ".height" 80;
createNode transform -n "floor";
createNode mesh -n "floorShape" -p "floor";
connectAttr "plane.output" "floorShape.inMesh";
createNode shadingEngine -n "floorSG";
connectAttr "floorPaint.outColor" "floorSG.surfaceShader";
connectAttr "floorShape.instObjGroups" "floorSG.dagSetMembers" -na;

// Marble, as a solid.
createNode vantorMarbleTexture -n "marble";
	setAttr ".Octaves" 5;
createNode vantorScaleTransform -n "marbleSize";
	setAttr ".Scale" -type "float3" 5 5 5;
createNode vantorLinearProjection -n "marbleProjection";
connectAttr "marbleSize.outTransform" "marbleProjection.Transform";
connectAttr "marbleProjection.outProj" "marble.Projection";
createNode vantorGradientTexture -n "marbleColors";
	setAttr ".colorEntryList[0].position" 0;
	setAttr ".colorEntryList[0].color" -type "float3" 0.02 0.1 0.07;
	setAttr ".colorEntryList[1].position" 0.2;
	setAttr ".colorEntryList[1].color" -type "float3" 0.4 0.5 0.45;
	setAttr ".colorEntryList[2].position" 1;
	setAttr ".colorEntryList[2].color" -type "float3" 0.7 0.7 0.65;
connectAttr "marble.outTex" "marbleColors.Input";
createNode vantorGlossyMaterial -n "marblePaint";
connectAttr "marbleColors.outTex" "marblePaint.Diffuse";
createNode transform -n "marbleBall";
	setAttr ".translate" -type "double3" -2.8 1 -1.8;
createNode mesh -n "marbleBallShape" -p "marbleBall";
connectAttr "sphere.output" "marbleBallShape.inMesh";
createNode shadingEngine -n "marbleSG";
connectAttr "marblePaint.outColor" "marbleSG.surfaceShader";
connectAttr "marbleBallShape.instObjGroups" "marbleSG.dagSetMembers" -na;

// Turbulence.
createNode vantorTurbulenceTexture -n "lava";
	setAttr ".Octaves" 5;
createNode vantorScaleTransform -n "lavaSize";
	setAttr ".Scale" -type "float3" 2.5 2.5 2.5;
createNode vantorLinearProjection -n "lavaProjection";
connectAttr "lavaSize.outTransform" "lavaProjection.Transform";
connectAttr "lavaProjection.outProj" "lava.Projection";
createNode vantorGradientTexture -n "lavaColors";
	setAttr ".colorEntryList[0].position" 0;
	setAttr ".colorEntryList[0].color" -type "float3" 0.9 0.7 0.1;
	setAttr ".colorEntryList[1].position" 0.15;
	setAttr ".colorEntryList[1].color" -type "float3" 0.6 0.06 0.01;
	setAttr ".colorEntryList[2].position" 0.35;
	setAttr ".colorEntryList[2].color" -type "float3" 0.02 0.01 0.01;
	setAttr ".colorEntryList[3].position" 1;
	setAttr ".colorEntryList[3].color" -type "float3" 0 0 0;
connectAttr "lava.outTex" "lavaColors.Input";
createNode vantorGlossyMaterial -n "lavaPaint";
connectAttr "lavaColors.outTex" "lavaPaint.Diffuse";
createNode transform -n "lavaBall";
	setAttr ".translate" -type "double3" 0 1 -1.8;
createNode mesh -n "lavaBallShape" -p "lavaBall";
connectAttr "sphere.output" "lavaBallShape.inMesh";
createNode shadingEngine -n "lavaSG";
connectAttr "lavaPaint.outColor" "lavaSG.surfaceShader";
connectAttr "lavaBallShape.instObjGroups" "lavaSG.dagSetMembers" -na;

// A sine wave, turned and repeated over the ball's UVs.
createNode vantorSineWaveTexture -n "stripes";
createNode vantorTransform2D -n "stripesPlace";
	setAttr ".Rotation" -type "float2" 45 0;
	setAttr ".Scale" -type "float2" 0.0707 0.0707;
connectAttr "stripesPlace.outTransform" "stripes.Scale";
createNode vantorGradientTexture -n "stripesColors";
	setAttr ".colorEntryList[0].position" 0;
	setAttr ".colorEntryList[0].color" -type "float3" 0.02 0.08 0.5;
	setAttr ".colorEntryList[1].position" 1;
	setAttr ".colorEntryList[1].color" -type "float3" 0.7 0.7 0.7;
connectAttr "stripes.outTex" "stripesColors.Input";
createNode vantorGlossyMaterial -n "stripesPaint";
connectAttr "stripesColors.outTex" "stripesPaint.Diffuse";
createNode transform -n "stripesBall";
	setAttr ".translate" -type "double3" 2.8 1 -1.8;
createNode mesh -n "stripesBallShape" -p "stripesBall";
connectAttr "sphere.output" "stripesBallShape.inMesh";
createNode shadingEngine -n "stripesSG";
connectAttr "stripesPaint.outColor" "stripesSG.surfaceShader";
connectAttr "stripesBallShape.instObjGroups" "stripesSG.dagSetMembers" -na;

// Checks from six sides.
createNode vantorChecksTexture -n "checks";
createNode vantorScaleTransform -n "checksSize";
	setAttr ".Scale" -type "float3" 0.6 0.6 0.6;
createNode vantorBoxProjection -n "checksProjection";
connectAttr "checksSize.outTransform" "checksProjection.Transform";
connectAttr "checksProjection.outProj" "checks.Projection";
createNode vantorGlossyMaterial -n "checksPaint";
connectAttr "checks.outTex" "checksPaint.Diffuse";
createNode transform -n "checksBall";
	setAttr ".translate" -type "double3" -2.8 1 1.8;
createNode mesh -n "checksBallShape" -p "checksBall";
connectAttr "sphere.output" "checksBallShape.inMesh";
createNode shadingEngine -n "checksSG";
connectAttr "checksPaint.outColor" "checksSG.surfaceShader";
connectAttr "checksBallShape.instObjGroups" "checksSG.dagSetMembers" -na;

// Maya's checker, baked into an image.
createNode place2dTexture -n "checkerPlace";
	setAttr ".repeatUV" -type "float2" 8 4;
createNode checker -n "checker";
	setAttr ".color1" -type "float3" 0.8 0.1 0.1;
	setAttr ".color2" -type "float3" 0.9 0.85 0.7;
connectAttr "checkerPlace.outUV" "checker.uvCoord";
createNode vantorImageTexture -n "baked";
	setAttr ".bakingSize" 1;
connectAttr "checker.outColor" "baked.bakingInput";
createNode vantorGlossyMaterial -n "bakedPaint";
connectAttr "baked.outTex" "bakedPaint.Diffuse";
createNode transform -n "bakedBall";
	setAttr ".translate" -type "double3" 0 1 1.8;
createNode mesh -n "bakedBallShape" -p "bakedBall";
connectAttr "sphere.output" "bakedBallShape.inMesh";
createNode shadingEngine -n "bakedSG";
connectAttr "bakedPaint.outColor" "bakedSG.surfaceShader";
connectAttr "bakedBallShape.instObjGroups" "bakedSG.dagSetMembers" -na;

// A gradient along U, with a noise on its middle stop.
createNode vantorNoiseTexture -n "speckles";
	setAttr ".Contrast" 6;
createNode vantorScaleTransform -n "specklesSize";
	setAttr ".Scale" -type "float3" 0.6 0.6 0.6;
createNode vantorLinearProjection -n "specklesProjection";
connectAttr "specklesSize.outTransform" "specklesProjection.Transform";
connectAttr "specklesProjection.outProj" "speckles.Projection";
createNode vantorGradientTexture -n "rainbowColors";
	setAttr ".colorEntryList[0].position" 0;
	setAttr ".colorEntryList[0].color" -type "float3" 0.5 0.02 0.3;
	setAttr ".colorEntryList[1].position" 0.3;
	setAttr ".colorEntryList[1].color" -type "float3" 0.6 0.3 0.02;
	setAttr ".colorEntryList[2].position" 0.5;
	setAttr ".colorEntryList[2].color" -type "float3" 0 0 0;
	setAttr ".colorEntryList[3].position" 0.7;
	setAttr ".colorEntryList[3].color" -type "float3" 0.02 0.4 0.1;
	setAttr ".colorEntryList[4].position" 1;
	setAttr ".colorEntryList[4].color" -type "float3" 0.5 0.02 0.3;
connectAttr "speckles.outTex" "rainbowColors.colorEntryList[2].Texture";
createNode vantorGlossyMaterial -n "rainbowPaint";
connectAttr "rainbowColors.outTex" "rainbowPaint.Diffuse";
createNode transform -n "rainbowBall";
	setAttr ".translate" -type "double3" 2.8 1 1.8;
createNode mesh -n "rainbowBallShape" -p "rainbowBall";
connectAttr "sphere.output" "rainbowBallShape.inMesh";
createNode shadingEngine -n "rainbowSG";
connectAttr "rainbowPaint.outColor" "rainbowSG.surfaceShader";
connectAttr "rainbowBallShape.instObjGroups" "rainbowSG.dagSetMembers" -na;


setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 32;
select -ne :defaultResolution;
	setAttr ".width" 720;
	setAttr ".height" 400;
	setAttr ".deviceAspectRatio" 1.8;
